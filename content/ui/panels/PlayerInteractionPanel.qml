import QtQuick
import Engine
import Kit

// One button over a point of interest in the world, which code keeps over the point. Only the button takes touches.
Panel {
    type: "PlayerInteractionPanel"

    Touchable {
        id: button
        objectName: "enterBtn"

        property alias text: caption.text
        property alias icon: picture.name

        Rect.anchors: "0,0,0x0"
        Rect.pivot: "0.5,0"
        width: Math.max(300, caption.implicitWidth + 216)
        height: 132
        visible: false

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.card
            border { width: 6; color: Theme.primarySoft }
            scale: button.pressed ? Theme.pressedScale : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressMilliseconds } }

            Rectangle {
                id: disc
                anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
                width: 96
                height: width
                radius: width / 2
                color: Theme.primary

                Icon { id: picture; anchors.centerIn: parent; width: 56; tint: Theme.card; name: "ball" }
            }
            Label {
                id: caption
                anchors { left: disc.right; leftMargin: Theme.gap; right: parent.right; rightMargin: 42; verticalCenter: parent.verticalCenter }
                font { pixelSize: Theme.body; bold: true }
                color: Theme.ink
            }
        }
    }
}
