import QtQuick
import Engine
import Kit

// The own mood: a line of text and an emotion, set or deleted. The bar sits at the top, the grid of emotions under it.
Panel {
    type: "MoodMsgInputPanel"

    Dimmer { objectName: "maskButton" }

    Card {
        id: bar
        objectName: "inputBarBg"
        Rect.anchors: "0,1,1x0"
        Rect.pivot: "0.5,1"
        Rect.position: "0,-" + (Theme.statusBar + Theme.gap)
        height: 360

        Label {
            id: title
            anchors { left: parent.left; top: parent.top; leftMargin: Theme.margin; topMargin: Theme.gap * 1.5 }
            text: "此刻的心情"
            font { pixelSize: Theme.title; bold: true }
        }
        QuietButton {
            objectName: "deleteMoodMsgBut"
            anchors { right: parent.right; verticalCenter: title.verticalCenter; rightMargin: Theme.margin }
            text: "删除心情"
        }
        Touchable {
            objectName: "emojiBut"
            anchors { left: parent.left; top: title.bottom; leftMargin: Theme.margin; topMargin: Theme.gap }
            width: 144
            height: 144

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius / 2
                color: Theme.page
                scale: parent.pressed ? 0.92 : 1
                Behavior on scale { NumberAnimation { duration: Theme.pressMilliseconds } }
            }
            Picture { objectName: "emojiImage"; anchors.centerIn: parent; width: 100; height: 100 }
        }
        TextArea {
            objectName: "inputField"
            anchors { left: parent.left; right: confirm.left; top: title.bottom; leftMargin: Theme.margin + 144 + Theme.gap; rightMargin: Theme.gap; topMargin: Theme.gap }
            height: Math.max(144, implicitHeight)
            fontSize: 42
            placeholder: "写下此刻的心情"
            limit: 30
        }
        PrimaryButton {
            id: confirm
            objectName: "confirmBut"
            anchors { right: parent.right; top: title.bottom; rightMargin: Theme.margin; topMargin: Theme.gap }
            width: 200
            text: "确定"
        }
    }

    Item {
        // The grid's top, when the bar has its first height, is this far above its place: see the editor's code.
        Rect.anchors: "0,1,1x0"
        Rect.pivot: "0.5,1"
        Rect.position: "0,-" + (Theme.statusBar + Theme.gap + 360 - 180 + Theme.gap)
        height: 0

        Card {
            objectName: "emojiPanel"
            Rect.anchors: "0.5,0,0x0"
            Rect.pivot: "0.5,1"
            width: 1125 - 2 * Theme.margin
            height: grid.height + 2 * Theme.gap

            Logic { type: "PickEmotionPanel" }

            property Component emotionTemplate: Touchable {
                width: 216
                height: 168

                Rectangle {
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                    radius: width / 2
                    color: parent.pressed ? Theme.primarySoft : "transparent"
                }
                Picture { objectName: "image"; anchors.centerIn: parent; width: 120; height: 120 }
            }

            Grid {
                id: grid
                objectName: "panel"
                anchors.centerIn: parent
                columns: 4
            }
        }
    }
}
