import QtQuick
import Engine
import Kit

// Two lines of this type fit into the default greatest height.
TextArea {
    property alias showCharacterLimit: logic.showCharacterLimit
    property alias inputMaxHeight: logic.inputMaxHeight
    property alias remainFontCount: logic.remainFontCount

    height: 102
    fontSize: 42
    verticalPadding: 20
    rightPadding: 96
    centred: true

    Logic {
        id: logic
        type: "SuperInputField"
        property int showCharacterLimit: 0
        property real inputMaxHeight: 169
        property int remainFontCount: 5
    }
    RemainText {}
}
