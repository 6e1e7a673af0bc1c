import QtQuick

// Text that is shown literally. Given a width, it is cut with an ellipsis unless it wraps.
Text {
    textFormat: Text.PlainText
    color: Theme.ink
    font.pixelSize: Theme.body
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    verticalAlignment: Text.AlignVCenter
}
