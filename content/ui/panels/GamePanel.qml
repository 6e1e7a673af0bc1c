import QtQuick
import Engine
import Kit

// The HUD over a space: a column of round buttons at the right edge and the notice strip at the top.
Panel {
    component HudButton: IconButton {
        width: 144
        height: 144
        color: Theme.card
        tint: Theme.ink

        Rectangle {
            z: -1
            anchors { fill: parent; margins: Theme.gap / 2; topMargin: Theme.gap / 2 + 6; bottomMargin: Theme.gap / 2 - 6 }
            radius: width / 2
            color: "#33000000"
        }
    }

    type: "GamePanel"

    Column {
        anchors { right: parent.right; rightMargin: Theme.gap; top: parent.top; topMargin: Theme.statusBar + 180 }
        spacing: Theme.gap / 2

        HudButton { objectName: "noticeBut"; icon: "board" }
        HudButton { objectName: "celebrityBtn"; icon: "star" }
        HudButton { objectName: "MapBut"; icon: "map" }
        HudButton { objectName: "bubbleMsgBtn"; icon: "bubble" }
        HudButton { objectName: "openGameBgBut"; icon: "tune" }
    }

    Item {
        property Component line: Label {
            Rect.anchors: "1,0.5,0x0"
            Rect.pivot: "1,0.5"
            height: 77.18
            color: Theme.card
            font.pixelSize: 39

            Logic { type: "NoticeTextMove" }
        }

        objectName: "notice"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.statusBar + Theme.gap }
        width: 904
        height: 77.18

        Logic { type: "NoticePanel" }
        Rectangle {
            objectName: "noticeBg"
            Rect.anchors: "0.5,0.5,0x0"
            Rect.pivot: "0.5,0.5"
            height: 77.18
            radius: height / 2
            color: "#CC2B2D42"
            clip: true

            Item {
                objectName: "mask"
                anchors { fill: parent; leftMargin: 36; rightMargin: 36 }
                clip: true
            }
        }
    }
}
