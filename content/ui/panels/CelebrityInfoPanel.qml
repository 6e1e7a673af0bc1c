import QtQuick
import Engine
import Kit
import Widgets

// A star's profile: the header with the follow buttons, the ticket card of the star's show, the posts, and on the own
// profile the bar to write one.
Panel {
    id: panel

    property bool twoLines: false

    type: "CelebrityInfoPanel"

    Dimmer {}
    Card {
        id: sheet
        Rect.anchors: "0,0,1x0"
        Rect.pivot: "0.5,0"
        height: 2000

        // Squares off the lower corners.
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: parent.radius; color: parent.color }

        Item {
            id: bar
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            height: Theme.touchTarget

            Label { anchors.centerIn: parent; text: "小星星"; font { pixelSize: Theme.body; bold: true } }
            CloseButton { objectName: "close"; anchors.right: parent.right }
        }

        Rectangle {
            id: header
            objectName: "titleBg"
            anchors { left: parent.left; right: parent.right; top: bar.bottom; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap }
            height: 266
            radius: Theme.radius
            color: Theme.primarySoft

            AvatarWidget { objectName: "avatar"; x: 36; y: 36; width: 192 }
            Item {
                id: nameLine
                x: 252
                y: 36
                width: parent.width - x - follow.width - 60
                height: 66

                PlayerNameItem {
                    objectName: "playerName"
                    anchors.verticalCenter: parent.verticalCenter
                    limitDis: 400
                    subNum: 6
                    fontSize: Theme.title
                    bold: true
                }
                OnlinePlaceItem {
                    objectName: "place"
                    Rect.anchors: "0,0.5,0x0"
                    Rect.pivot: "0,0.5"
                }
            }
            Item {
                id: follow
                anchors { right: parent.right; rightMargin: 36; verticalCenter: nameLine.verticalCenter }
                width: 200
                height: 96

                PrimaryButton { objectName: "attention"; anchors.fill: parent; text: "关注"; fontSize: Theme.caption; visible: false }
                SecondaryButton { objectName: "hasAttention"; anchors.fill: parent; text: "已关注"; fontSize: Theme.caption; color: Theme.card; textColor: Theme.secondary; visible: false }
            }
            Label {
                id: occupation
                objectName: "occupation"
                anchors { left: nameLine.left; right: parent.right; rightMargin: 36; top: nameLine.bottom; topMargin: panel.twoLines ? 84 : 12 }
                height: 54
                color: Theme.ink
                font.pixelSize: Theme.caption
            }
            Row {
                anchors { left: nameLine.left; top: occupation.bottom; topMargin: 6 }
                height: 54
                spacing: 12

                Icon { anchors.verticalCenter: parent.verticalCenter; width: 36; name: "heart_filled"; tint: Theme.danger }
                Label { objectName: "attentionNum"; anchors.verticalCenter: parent.verticalCenter; color: Theme.secondary; font.pixelSize: Theme.caption }
            }
        }

        Rectangle {
            id: ticket
            objectName: "reserve"
            anchors { left: header.left; right: header.right; top: header.bottom; topMargin: Theme.gap }
            height: 252
            radius: Theme.radius
            color: Theme.card
            border { width: 3; color: Theme.line }

            Logic { type: "CelebrityReserveItem" }
            Rectangle { x: 36; y: 42; width: 12; height: 168; radius: 6; color: Theme.danger }
            Column {
                x: 78
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - reserveButton.width - 72
                spacing: 6

                Label { objectName: "reserveName"; width: parent.width; height: 66; font { pixelSize: Theme.body; bold: true } }
                Label { objectName: "reserveTime"; width: parent.width; height: 51; color: Theme.ink; font.pixelSize: Theme.caption }
                Label { objectName: "reserveNum"; width: parent.width; height: 51; color: Theme.secondary; font.pixelSize: 33 }
            }
            Touchable {
                id: reserveButton
                objectName: "reserveBtn"
                anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                width: 228
                height: 108

                Rectangle {
                    objectName: "reserveBtnImg"
                    anchors.fill: parent
                    radius: height / 2
                    color: "#29FC656D"
                    scale: reserveButton.pressed ? Theme.pressedScale : 1
                }
                Label { objectName: "reserveBtnText"; anchors.centerIn: parent; font { pixelSize: Theme.body; bold: true } }
            }
        }

        Rectangle {
            anchors {
                left: parent.left
                right: parent.right
                top: ticket.visible ? ticket.bottom : header.bottom
                bottom: inputBar.visible ? inputBar.top : parent.bottom
                topMargin: Theme.gap
            }
            color: Theme.page

            RecyclingScrollList {
                objectName: "feed"
                anchors.fill: parent
                isReverseDirection: true
                clip: true
                row: Touchable {
                    height: 200

                    Logic { type: "CelebrityDynamicItem" }
                    Rectangle {
                        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: 12; bottomMargin: 12 }
                        radius: 36
                        color: parent.pressed ? Theme.line : Theme.card
                    }
                    AvatarWidget { objectName: "avatar"; x: 54; y: 36; width: 96 }
                    Label {
                        objectName: "content"
                        x: 174
                        y: 36
                        width: parent.width - x - 66
                        wrapMode: Text.Wrap
                        lineHeight: 1.15
                        font.pixelSize: 42
                    }
                    Label {
                        objectName: "time"
                        anchors { left: parent.left; leftMargin: 174; bottom: parent.bottom; bottomMargin: 24 }
                        height: 48
                        color: Theme.secondary
                        font.pixelSize: 30
                    }
                    Toggle {
                        objectName: "like"
                        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 48; bottomMargin: 12 }
                        width: likeRow.implicitWidth + 36
                        height: 72

                        Row {
                            id: likeRow
                            anchors.centerIn: parent
                            spacing: 12

                            Item {
                                width: 48
                                height: 48

                                Icon { width: parent.width; name: "heart"; tint: Theme.secondary }
                                Icon { objectName: "likeMark"; width: parent.width; name: "heart_filled"; tint: Theme.danger }
                            }
                            Label { objectName: "likeCount"; height: 48; color: Theme.secondary; font.pixelSize: 33 }
                        }
                    }
                }
            }
            Column {
                objectName: "empty"
                anchors.centerIn: parent
                spacing: Theme.gap
                visible: false

                Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 168; name: "star"; tint: Theme.secondary; opacity: 0.5 }
                Label { text: "还没有动态"; color: Theme.secondary; font.pixelSize: Theme.caption }
            }
        }

        Item {
            id: inputBar
            objectName: "inputBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: Theme.margin }
            height: input.height + 2 * Theme.gap

            SuperRichInputField {
                id: input
                objectName: "input"
                anchors { left: parent.left; right: send.left; bottom: parent.bottom; leftMargin: Theme.margin; rightMargin: Theme.gap }
                placeholder: "和大家说点什么吧"
                limit: 109
            }
            PrimaryButton {
                id: send
                objectName: "send"
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.margin }
                width: 210
                height: 102
                text: "发布"
                fontSize: Theme.body
            }
        }
    }
}
