import QtQuick
import Engine

// Outlined text, which stays readable over the 3-D scene. No other file may use Text's `style`: Qt 6.4 writes past a
// buffer when it styles a colour emoji. So this styles only characters that the text font is known to have, and
// otherwise puts copies of the text behind it.
Label {
    id: label

    property color outlineColor: Theme.ink
    readonly property bool canBeStyled: /^[\n -~\u2018-\u201D\u2026\u3000-\u3011\u4E00-\u9FA5\uFF01-\uFF5E]*$/.test(text)
    // Where the outline is drawn instead, when given: an item at the same place as the label's parent. An outlined
    // text is two draws, and only texts that lie next to each other in drawing order can share one, so many labels
    // whose outlines are all drawn there, before them, take a few draws in place of two each.
    property Item outlineParent: null

    color: Theme.card
    font.bold: true
    horizontalAlignment: Text.AlignHCenter
    style: canBeStyled && !outlineParent ? Text.Outline : Text.Normal
    styleColor: outlineColor

    Repeater {
        model: label.canBeStyled ? 0 : 4

        Label {
            required property int index

            x: index % 2 ? 2 : -2
            y: index < 2 ? 2 : -2
            z: -1
            width: label.width
            height: label.height
            text: label.text
            textFormat: label.textFormat
            font: label.font
            wrapMode: label.wrapMode
            horizontalAlignment: label.horizontalAlignment
            color: label.outlineColor
        }
    }

    // Not in a loader, and placed by code rather than by bindings: what follows a label's every move must cost no
    // script and notify nothing else.
    Label {
        objectName: "outline"
        parent: label.outlineParent ?? label
        width: label.width
        height: label.height
        visible: label.outlineParent !== null && label.visible && label.canBeStyled
        text: label.text
        textFormat: label.textFormat
        font: label.font
        wrapMode: label.wrapMode
        horizontalAlignment: label.horizontalAlignment
        color: label.outlineColor
        style: label.canBeStyled ? Text.Outline : Text.Normal
        styleColor: label.outlineColor

        Follow { source: label }
    }
}
