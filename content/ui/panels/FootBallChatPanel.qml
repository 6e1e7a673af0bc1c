import QtQuick
import Engine
import Kit
import Widgets

// The HUD of a football match at the foot of the world: the players of both sides, each in a ring while speaking,
// and the versus marker over the middle. The card of a player and the bar for a friend request open above it.
Panel {
    type: "FootBallChatPanel"
    uiType: "ChatPanel"

    // One player: the head in its speaking ring, the name in the side's colour below it.
    property Component playerIconItem: Item {
        width: 132
        height: 170

        Logic { type: "PlayerIconItem" }
        Rectangle {
            objectName: "voiceBg"
            x: 6 - 9
            y: -9
            width: 120 + 18
            height: width
            radius: width / 2
            color: "transparent"
            border { width: 9; color: Theme.online }
            visible: false
        }
        Touchable {
            objectName: "iconBtn"
            anchors.fill: parent

            Rectangle { x: 6; width: 120; height: 120; radius: width / 2; color: Theme.page }
            Picture { objectName: "icon"; x: 10; y: 4; width: 112; height: 112; radius: width / 2 }
            Label {
                objectName: "name"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: parent.width + 30
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font { pixelSize: 30; bold: true }
            }
        }
    }
    property Component memberInfo: MemberInfoCard { Rect.anchors: "0.5,0,0x0"; Rect.pivot: "0.5,0" }
    property Component friendAction: FriendActionBar { Rect.anchors: "0.5,0,0x0"; Rect.pivot: "0.5,0" }

    Item {
        Rect.anchors: "0,0,1x0"
        Rect.pivot: "0.5,0"
        Rect.position: "0,48"
        height: 228

        Rectangle {
            anchors.centerIn: parent
            width: Math.max(480, players.width + 2 * Theme.margin)
            height: 228
            radius: Theme.radius
            color: "#E6FFFFFF"
            visible: players.visible
        }
        Row {
            id: players
            objectName: "itemParent"
            anchors.centerIn: parent
            height: 170
            spacing: 42
        }
        Rectangle {
            objectName: "vsText"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -30 }
            width: 120
            height: 72
            radius: height / 2
            color: Theme.star
            border { width: 6; color: Theme.card }
            visible: false

            Label {
                anchors.centerIn: parent
                text: "VS"
                color: Theme.card
                font { pixelSize: 39; bold: true; italic: true }
            }
        }
    }
}
