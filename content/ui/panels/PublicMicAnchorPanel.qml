import QtQuick
import Engine
import Kit
import Widgets

// The stage bar: a card for each anchor, at the foot of the screen on the right, where it leaves the stage and the
// faces on it free wherever a listener stands. Privileged users also get the lock and the reset, beside it. It shares
// the layer of the bars at the foot of the screen, and lies under them: the room's chat, its cards and the bubble bar
// open over it.
Panel {
    type: "PublicMicAnchorPanel"
    uiType: "ChatPanel"
    z: -1

    property Component anchorInfo: Item {
        width: 168
        height: 212

        Logic { type: "PublicMicAnchorInfo" }

        Touchable {
            objectName: "voiceListenBut"
            anchors.fill: parent

            Logic { type: "LongClick"; property real durationThreshold: 1 }
        }
        Rectangle {
            objectName: "voiceOpen"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 144
            height: width
            radius: width / 2
            color: "transparent"
            border { width: 8; color: Theme.online }
            visible: false
        }
        Picture {
            objectName: "headPortrait"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: 120
            height: width
            radius: width / 2
        }
        Rectangle {
            objectName: "voiceClose"
            x: parent.width / 2 + 22
            y: 88
            width: 52
            height: width
            radius: width / 2
            color: Theme.danger
            border { width: 4; color: Theme.card }
            visible: false

            Icon { anchors.centerIn: parent; width: 30; name: "mic_off"; tint: Theme.card }
        }
        PlayerNameItem {
            objectName: "playerName"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            limitDis: 150
            fontSize: 30
            color: Theme.card
        }
    }

    // Over the bubble bar at rest, 264 high, and the room's bar under it; it grows to the left.
    Item {
        id: bar
        objectName: "anchorBar"
        Rect.anchors: "1,0,0x0"
        Rect.pivot: "1,0"
        Rect.position: Qt.point(-Theme.gap, 264 + Theme.gap)
        width: 192
        height: 236

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: "#CC2B2D42" }
        // The bar takes the row's width, its padding included.
        Row {
            objectName: "anchorListRoot"
            padding: Theme.gap / 2
        }
    }

    Column {
        anchors { right: bar.left; rightMargin: Theme.gap / 2; verticalCenter: bar.verticalCenter }
        spacing: Theme.gap / 2

        IconButton {
            objectName: "LockBtn"
            width: 120
            height: 120
            color: "#CC2B2D42"

            Picture { objectName: "LockImage"; anchors.centerIn: parent; width: 56; height: 56; source: "ui/icons/lock.svg"; tint: "#33FFFFFF" }
        }
        IconButton { objectName: "ResetBtn"; width: 120; height: 120; color: "#CC2B2D42"; icon: "clear"; tint: Theme.card }
    }
}
