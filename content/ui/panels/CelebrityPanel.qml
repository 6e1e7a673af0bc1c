import QtQuick
import Engine
import Kit
import Widgets

// The stars of the world: a tall sheet with one card for each star.
Panel {
    type: "CelebrityPanel"

    Dimmer {}
    Card {
        Rect.anchors: "0,0,1x0"
        Rect.pivot: "0.5,0"
        height: 1900

        // Squares off the lower corners.
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: parent.radius; color: parent.color }

        Row {
            id: head
            anchors { left: parent.left; top: parent.top; leftMargin: Theme.margin; topMargin: Theme.margin }
            height: Theme.touchTarget
            spacing: Theme.gap / 2

            Icon { anchors.verticalCenter: parent.verticalCenter; width: 72; name: "star"; tint: Theme.star }
            Label { anchors.verticalCenter: parent.verticalCenter; text: "小星星"; font { pixelSize: Theme.title; bold: true } }
        }
        IconButton {
            objectName: "help"
            anchors { right: close.left; verticalCenter: head.verticalCenter }
            icon: "info"
            tint: Theme.secondary
        }
        CloseButton { id: close; objectName: "close"; anchors { right: parent.right; rightMargin: Theme.gap * 1.5; verticalCenter: head.verticalCenter } }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom; topMargin: Theme.gap }
            color: Theme.page

            RecyclingScrollList {
                objectName: "list"
                anchors.fill: parent
                clip: true
                row: Touchable {
                    height: 264

                    Logic { type: "CelebrityItem" }
                    Rectangle {
                        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: 12; bottomMargin: 12 }
                        radius: 36
                        color: parent.pressed ? Theme.line : Theme.card
                    }
                    AvatarWidget { id: face; objectName: "avatar"; x: 54; anchors.verticalCenter: parent.verticalCenter; width: 156 }
                    Item {
                        id: nameLine
                        anchors { left: face.right; leftMargin: Theme.gap * 1.5; right: parent.right; rightMargin: Theme.margin }
                        y: 54
                        height: 66

                        PlayerNameItem {
                            objectName: "playerName"
                            anchors.verticalCenter: parent.verticalCenter
                            limitDis: 420
                            subNum: 6
                            fontSize: Theme.body
                            bold: true
                        }
                        Rectangle {
                            objectName: "reserveTag"
                            Rect.anchors: "0,0.5,0x0"
                            Rect.pivot: "0,0.5"
                            width: tagText.implicitWidth + 36
                            height: 54
                            radius: height / 2
                            color: Theme.danger

                            Label { id: tagText; objectName: "reserveTagText"; anchors.centerIn: parent; font { pixelSize: 30; bold: true } }
                        }
                    }
                    Label {
                        objectName: "occupation"
                        anchors { left: nameLine.left; right: nameLine.right; top: nameLine.bottom; topMargin: 6 }
                        height: 54
                        color: Theme.secondary
                        font.pixelSize: Theme.caption
                    }
                    OnlinePlaceItem {
                        objectName: "place"
                        anchors { left: nameLine.left; leftMargin: -Theme.gap; bottom: parent.bottom; bottomMargin: 42 }
                        height: 54
                    }
                }
            }
        }
    }
}
