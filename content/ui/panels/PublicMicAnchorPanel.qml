import QtQuick
import Engine
import Kit
import Widgets

// The stage bar at the top left: a card for each anchor. Privileged users also get the lock and the reset.
Panel {
    type: "PublicMicAnchorPanel"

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

    Item {
        objectName: "anchorBar"
        Rect.anchors: "0,1,0x0"
        Rect.pivot: "0,1"
        Rect.position: Qt.point(Theme.gap, -(Theme.statusBar + 130))
        width: 192
        height: 236

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: "#CC2B2D42" }
        Row {
            objectName: "anchorListRoot"
            x: Theme.gap / 2
            y: Theme.gap / 2
            padding: 0
        }
    }

    Column {
        anchors { left: parent.left; top: parent.top; leftMargin: Theme.gap; topMargin: Theme.statusBar + 390 }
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
