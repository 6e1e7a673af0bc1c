import QtQuick
import Engine
import Kit

// The choice of a side at the pitch. The side buttons are moved by code: both, or the one with room, alone.
Panel {
    type: "ConfirmFootBallPanel"

    Item {
        objectName: "bg"
        anchors.fill: parent
        visible: false

        Dimmer { objectName: "closeBgBtn" }
        Card {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 420 }
            height: 660

            Row {
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Theme.touchTarget - Theme.gap
                    spacing: Theme.gap / 2

                    Label { width: parent.width; text: "一起踢球吧"; font { pixelSize: Theme.title; bold: true } }
                    Label { width: parent.width; text: "选一支队伍上场，每队最多三人"; color: Theme.secondary; font.pixelSize: Theme.caption }
                }
                CloseButton { objectName: "closeBtn"; anchors.verticalCenter: parent.verticalCenter }
            }
            Item {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 400

                PrimaryButton {
                    objectName: "redBtn"
                    Rect.anchors: "0.5,0.5,0x0"
                    Rect.pivot: "0.5,0.5"
                    Rect.position: "126,63"
                    Rect.sizeDelta: Qt.point(228, 144)
                    color: "#FC656D"
                    text: "红队"
                }
                PrimaryButton {
                    objectName: "blueBtn"
                    Rect.anchors: "0.5,0.5,0x0"
                    Rect.pivot: "0.5,0.5"
                    Rect.position: "-126,63"
                    Rect.sizeDelta: Qt.point(228, 144)
                    color: "#4D8DF7"
                    text: "蓝队"
                }
            }
        }
    }
}
