import QtQuick
import Engine
import Kit
import Widgets

Panel {
    id: screen

    property Component row: Touchable {
        width: parent ? parent.width : 0
        height: 192

        Logic { type: "FriendOnlineCardItem" }
        Rectangle { anchors.fill: parent; radius: Theme.radius / 2; color: parent.pressed ? Theme.page : Theme.card }
        AvatarWidget { id: face; objectName: "avatar"; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 144 }
        Column {
            id: lines
            anchors { left: face.right; leftMargin: Theme.gap * 1.5; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap / 2

            PlayerNameItem { id: rowName; objectName: "playerName"; limitDis: 360; subNum: 6; bold: true }
            Label { objectName: "bio"; width: parent.width; color: Theme.secondary; font.pixelSize: Theme.caption }
        }
        // Right after the name, at the row's middle: code lifts the place to the name line.
        Item {
            x: lines.x + rowName.width
            width: 0
            height: parent.height

            OnlinePlaceItem { objectName: "place"; Rect.anchors: "0,0.5,0x0"; Rect.pivot: "0,0.5" }
        }
    }

    type: "FriendListPanel"

    Dimmer {}
    Item {
        objectName: "sheet"
        Rect.anchors: "0,0,1x0"
        Rect.pivot: "0.5,0"
        height: 1586

        // The list.
        Card {
            id: listCard
            anchors.fill: parent
            anchors.bottomMargin: -Theme.radius

            Item {
                id: head
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: Theme.touchTarget

                Row {
                    objectName: "counts"
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2 * Theme.gap

                    Label { objectName: "totalCount"; font { pixelSize: Theme.title; bold: true } }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.gap / 2

                        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; radius: 12; color: Theme.online }
                        Label { objectName: "onlineCount"; color: Theme.secondary; font.pixelSize: Theme.caption }
                    }
                }
                Label {
                    objectName: "placeLine"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Theme.touchTarget - Theme.gap
                    font { pixelSize: Theme.title; bold: true }
                }
                CloseButton { objectName: "close"; anchors.right: parent.right }
            }
            RecyclingScrollList {
                objectName: "list"
                anchors { top: head.bottom; topMargin: Theme.gap; left: head.left; right: head.right; bottom: parent.bottom; bottomMargin: Theme.radius }
                startMargin: 0
                clip: true
                row: screen.row
            
                Column {
                    objectName: "empty"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 240 }
                    spacing: Theme.gap
                    visible: false

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 144; name: "friends"; tint: Theme.secondary; opacity: 0.5 }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; text: "还没有好友"; font { pixelSize: Theme.body; bold: true } }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; text: "去广场走走，认识新朋友吧"; color: Theme.secondary; font.pixelSize: Theme.caption }
                }
            }
            ScrollArea {
                objectName: "placeList"
                anchors { top: head.bottom; topMargin: Theme.gap; left: head.left; right: head.right; bottom: parent.bottom; bottomMargin: Theme.radius }
                content: placeRows
                clip: true

                Column { id: placeRows; objectName: "placeRows"; width: parent.width; spacing: Theme.gap / 2 }
            }
        }
        // The detail, to the right of the list.
        Card {
            x: parent.width
            width: parent.width
            height: parent.height + Theme.radius

            Item {
                objectName: "detail"
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: parent.height - Theme.margin

                Logic { type: "FriendDetailPanel" }
                Item {
                    id: bar
                    width: parent.width
                    height: Theme.touchTarget

                    IconButton { objectName: "back"; icon: "back"; color: "transparent" }
                    Label { anchors.centerIn: parent; text: "好友资料"; font { pixelSize: Theme.body; bold: true } }
                    IconButton { objectName: "more"; anchors.right: parent.right; icon: "more"; color: "transparent" }
                }
                Item {
                    objectName: "infoCard"
                    anchors { top: bar.bottom; topMargin: Theme.gap }
                    width: parent.width
                    height: 540

                    Logic { type: "FriendInfoCard" }
                    Rectangle { objectName: "background"; anchors.fill: parent; radius: Theme.radius; color: Theme.primarySoft }
                    Picture { objectName: "portrait"; anchors { right: parent.right; bottom: parent.bottom } width: 340; height: 510 }
                    Column {
                        x: Theme.margin
                        y: Theme.margin
                        width: parent.width - 340 - Theme.margin
                        spacing: 2 * Theme.gap

                        // Code puts the place after the name, or on the line under it when both do not fit.
                        Item {
                            objectName: "nameLine"
                            width: parent.width
                            height: 72

                            PlayerNameItem { objectName: "playerName"; anchors.verticalCenter: parent.verticalCenter; limitDis: 380; subNum: 5; fontSize: Theme.title; bold: true }
                            OnlinePlaceItem { objectName: "place"; Rect.anchors: "0,1,0x0"; Rect.pivot: "0,0.5" }
                        }
                        Item { objectName: "guideLine"; width: parent.width; height: childrenRect.height }
                        Label { objectName: "resident"; color: Theme.secondary; font.pixelSize: Theme.caption }
                        Label { objectName: "bio"; width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 3; font.pixelSize: Theme.caption }
                    }
                }
                Label {
                    id: homeTitle
                    anchors { top: bar.bottom; topMargin: 540 + 3 * Theme.gap }
                    text: "TA的小屋"
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                }
                PlaceCardBig {
                    objectName: "homeCard"
                    anchors { top: homeTitle.bottom; topMargin: Theme.gap }
                    width: parent.width
                }
            }
        }
    }
}
