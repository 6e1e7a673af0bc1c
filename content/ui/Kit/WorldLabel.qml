import QtQuick

// Outlined text, which stays readable over the 3-D scene. No other file may use Text's `style`: Qt 6.4 writes past a
// buffer when it styles a colour emoji. So this styles only characters that the text font is known to have, and
// otherwise puts copies of the text behind it.
Label {
    id: label

    property color outlineColor: Theme.ink
    readonly property bool canBeStyled: /^[\n -~\u2018-\u201D\u2026\u3000-\u3011\u4E00-\u9FA5\uFF01-\uFF5E]*$/.test(text)

    color: Theme.card
    font.bold: true
    horizontalAlignment: Text.AlignHCenter
    style: canBeStyled ? Text.Outline : Text.Normal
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
}
