import QtQuick
import Engine
import Kit
import Widgets

// The board of a space: a tall sheet with the title, the online count, the tabs, the posts and the input.
Panel {
    id: panel

    property bool hasTabs: false
    property Component tab: Toggle {
        width: tagText.implicitWidth + 96
        height: 96

        Logic { type: "CommentTopicItem" }
        Rectangle { objectName: "tagBtnImg"; anchors.fill: parent; radius: height / 2; color: Theme.primary }
        Label { id: tagText; objectName: "tagText"; anchors.centerIn: parent; font { pixelSize: Theme.caption; bold: true } }
    }

    type: "CommentBoardPanel"

    Dimmer {}
    Card {
        id: sheet
        objectName: "sheet"
        Rect.anchors: "0,0,1x0"
        Rect.pivot: "0.5,0"
        height: 1980

        // Squares off the lower corners.
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: parent.radius; color: parent.color }

        Label {
            id: title
            objectName: "title"
            anchors { left: parent.left; right: close.left; top: parent.top; leftMargin: Theme.margin; topMargin: Theme.margin }
            height: 84
            font { pixelSize: Theme.title; bold: true }
        }
        Row {
            id: online
            anchors { left: title.left; top: title.bottom; topMargin: 6 }
            height: 54
            spacing: 15

            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 21; height: width; radius: width / 2; color: Theme.online }
            Label { objectName: "onlineCount"; height: parent.height; font.pixelSize: Theme.caption; color: Theme.secondary }
        }
        CloseButton { id: close; objectName: "close"; anchors { right: parent.right; top: parent.top; margins: Theme.gap * 1.5 } }

        ScrollArea {
            id: tabs
            objectName: "tabs"
            anchors { left: parent.left; right: parent.right; top: online.bottom; topMargin: Theme.gap }
            height: 96
            horizontal: true
            visible: panel.hasTabs
            content: tabRow

            Row { id: tabRow; objectName: "tabRow"; height: parent.height; leftPadding: Theme.margin; rightPadding: Theme.margin; spacing: Theme.gap }
            Rectangle {
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: Theme.margin
                gradient: Gradient { orientation: Gradient.Horizontal; GradientStop { position: 0; color: Theme.card } GradientStop { position: 1; color: "#00FFFFFF" } }
            }
            Rectangle {
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: Theme.margin
                gradient: Gradient { orientation: Gradient.Horizontal; GradientStop { position: 0; color: "#00FFFFFF" } GradientStop { position: 1; color: Theme.card } }
            }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: panel.hasTabs ? tabs.bottom : online.bottom; bottom: bar.top; topMargin: Theme.gap }
            color: Theme.page

            RecyclingScrollList {
                objectName: "list"
                anchors.fill: parent
                isReverseDirection: true
                clip: true
                row: Item {
                    height: 300

                    Logic { type: "CommentItem" }
                    Rectangle {
                        objectName: "item"
                        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: 12; bottomMargin: 12 }
                        radius: 36
                        color: Theme.card
                    }
                    AvatarWidget { objectName: "avatar"; x: 48; y: 36; width: 108 }
                    PlayerNameItem {
                        objectName: "author"
                        x: 180
                        y: 36
                        height: 54
                        limitDis: 480
                        subNum: 8
                        fontSize: Theme.caption
                        bold: true
                        color: Theme.secondary
                    }
                    Label { objectName: "time"; y: 36; height: 54; color: Theme.secondary; font.pixelSize: 30 }
                    Label {
                        objectName: "content"
                        x: 180
                        y: 102
                        width: parent.width - x - 210  // clear of the like count below the trash can
                        wrapMode: Text.Wrap
                        lineHeight: 1.15
                        font.pixelSize: 42
                    }
                    IconButton {
                        objectName: "delete"
                        anchors { right: parent.right; top: parent.top; rightMargin: 36; topMargin: 18 }
                        width: 96
                        height: 96
                        icon: "trash"
                        tint: Theme.secondary
                        color: Theme.card
                    }
                    Toggle {
                        objectName: "like"
                        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 48; bottomMargin: 24 }
                        width: likeRow.implicitWidth + 36
                        height: 84

                        Row {
                            id: likeRow
                            anchors.centerIn: parent
                            spacing: 12

                            Item {
                                width: 51
                                height: 51

                                Icon { width: parent.width; name: "heart"; tint: Theme.secondary }
                                Icon { objectName: "likeMark"; width: parent.width; name: "heart_filled"; tint: Theme.danger }
                            }
                            Label { objectName: "likeCount"; height: 51; color: Theme.secondary; font.pixelSize: 33 }
                        }
                    }
                }
            }
            Column {
                objectName: "empty"
                anchors.centerIn: parent
                spacing: Theme.gap

                Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 168; name: "board"; tint: Theme.secondary; opacity: 0.5 }
                Label { text: "还没有留言，来写下第一条吧"; color: Theme.secondary; font.pixelSize: Theme.caption }
            }
        }

        Item {
            id: bar
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: Theme.margin }
            height: input.height + 2 * Theme.gap

            SuperRichInputField {
                id: input
                objectName: "input"
                anchors { left: parent.left; right: send.left; bottom: parent.bottom; leftMargin: Theme.margin; rightMargin: Theme.gap }
                limit: 109
            }
            PrimaryButton {
                id: send
                objectName: "send"
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.margin }
                width: 210
                height: 102
                text: "发送"
                fontSize: Theme.body
            }
        }
    }
}
