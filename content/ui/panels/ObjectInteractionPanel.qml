import QtQuick
import Engine
import Kit

// A sit-down button over each free seat near the own avatar, made from `enterBtn` and kept over its seat by code.
// The buttons lie among the avatars' names, under them, so that no name near a seat is hidden.
Panel {
    type: "ObjectInteractionPanel"
    uiType: "Special"
    z: -1

    property Component enterBtn: Touchable {
        id: button

        Rect.anchors: "0,0,0x0"
        Rect.pivot: "0.5,0"
        width: 150
        height: 150

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.card
            border { width: 8; color: Theme.primary }
            scale: button.pressed ? 0.88 : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressMilliseconds } }

            Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } width: 64; tint: Theme.primary; name: "seat" }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                text: "坐下"
                font { pixelSize: 32; bold: true }
                color: Theme.primary
            }
        }
    }
}
