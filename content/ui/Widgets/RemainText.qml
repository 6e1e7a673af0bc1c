import QtQuick
import Kit

// In a field's corner: how many characters are left.
Label {
    objectName: "RemainText"
    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 30; bottomMargin: Theme.gap }
    color: text.startsWith("-") ? Theme.danger : Theme.secondary
    font.pixelSize: Theme.caption
}
