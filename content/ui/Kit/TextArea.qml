import QtQuick
import Engine

// Input that wraps. Its implicit height is what the text needs; in a lower box the end of the text stays in view.
TextBox {
    id: box

    property real verticalPadding: 27
    // For a box that grows with its text. Otherwise the text starts at the top.
    property bool centred: false
    property real rightPadding: 2 * Theme.gap
    property alias fontSize: edit.font.pixelSize

    editor: edit
    implicitHeight: edit.implicitHeight + 2 * verticalPadding

    FieldFace { box: box }
    Item {
        id: window
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        clip: true

        Item {
            y: -window.y
            width: box.width
            height: box.height

            Item {
                objectName: "content"
                Rect.anchors: "0,0,1x0"
                Rect.pivot: "0.5,0"
                height: Math.max(box.height, box.implicitHeight)

                TextEdit {
                    id: edit
                    x: 2 * Theme.gap
                    y: box.centred ? (parent.height - height) / 2 : box.verticalPadding
                    width: parent.width - x - box.rightPadding
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    color: Theme.ink
                    selectionColor: Theme.primary
                    font.pixelSize: Theme.body
                    cursorDelegate: Caret {}

                    Label {
                        width: parent.width
                        text: box.placeholder
                        color: Theme.secondary
                        font: edit.font
                        visible: !edit.text && !edit.preeditText
                    }
                }
            }
        }
    }
}
