import QtQuick
import Engine
import Kit
import Widgets

Panel {
    type: "MotifyAccountPanel"

    Dimmer { objectName: "outside" }
    Card {
        objectName: "panel"
        Rect.anchors: "0,0,1x0"
        Rect.pivot: "0.5,0"
        height: 306

        Item {
            id: head
            x: Theme.margin
            y: 30
            width: parent.width - 2 * Theme.margin
            height: Theme.touchTarget

            Label { objectName: "title"; anchors.centerIn: parent; font { pixelSize: Theme.title; bold: true } }
            CloseButton { objectName: "close"; anchors.right: parent.right }
        }
        Row {
            anchors { left: head.left; right: head.right; bottom: parent.bottom; bottomMargin: 36 }
            spacing: Theme.gap

            SuperInputField {
                objectName: "input"
                width: parent.width - send.width - Theme.gap
                anchors.bottom: parent.bottom
                height: 114
                inputMaxHeight: 400
            }
            PrimaryButton {
                id: send
                objectName: "send"
                anchors.bottom: parent.bottom
                width: 216
                height: 114
                text: "保存"
            }
        }
    }
}
