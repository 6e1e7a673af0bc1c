import QtQuick
import Engine

// One line of input.
TextBox {
    id: box

    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property real leftPadding: 2 * Theme.gap
    property real rightPadding: 2 * Theme.gap
    property alias fontSize: input.font.pixelSize

    editor: input
    implicitHeight: Theme.buttonHeight

    FieldFace { box: box }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: box.leftPadding; rightMargin: box.rightPadding }
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.ink
        selectionColor: Theme.primary
        font.pixelSize: Theme.body
        cursorDelegate: Caret {}

        Label { anchors.fill: parent; text: box.placeholder; color: Theme.secondary; visible: !input.displayText }
    }
}
