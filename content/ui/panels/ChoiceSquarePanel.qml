import QtQuick
import Engine
import Kit

Panel {
    // One square. Its colours come from the scene table.
    property Component squareInfoElement: Item {
        id: card

        property Component friendHeadElement: Rectangle {
            width: 84
            height: 84
            radius: width / 2
            color: Theme.card

            Logic { type: "FriendHeadElement" }
            Picture { objectName: "headImage"; anchors { fill: parent; margins: 6 } radius: width / 2 }
        }
        property Component friendCountElement: Rectangle {
            width: Math.max(height, count.implicitWidth + Theme.gap)
            height: 84
            radius: height / 2
            color: Theme.card

            Logic { type: "FriendCountElement" }
            Label { id: count; objectName: "friendCountText"; anchors.centerIn: parent; color: Theme.primary; font { pixelSize: Theme.caption; bold: true } }
        }

        width: (parent.width - Theme.gap) / 2
        height: parent.height

        Logic { type: "SquareInfoElement" }
        Touchable {
            id: tap
            objectName: "confirmBut"
            anchors.fill: parent

            Rectangle {
                objectName: "bgImage"
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.page
                scale: tap.pressed ? Theme.pressedScale : 1
                Behavior on scale { NumberAnimation { duration: Theme.pressMilliseconds } }

                Column {
                    x: 36
                    y: 36
                    width: parent.width - 2 * x
                    spacing: 18

                    Rectangle {
                        width: parent.width
                        height: 330
                        radius: 30
                        color: "#73FFFFFF"

                        Picture { objectName: "squareShow"; anchors.centerIn: parent; height: parent.height - 36; width: height * 0.76; radius: 18 }
                        Rectangle {
                            objectName: "signObj"
                            x: 18
                            y: 18
                            width: 84
                            height: 84
                            radius: width / 2
                            color: Theme.card

                            Label { objectName: "signInfo"; anchors.centerIn: parent; font { pixelSize: 42; bold: true } }
                        }
                    }
                    Label { objectName: "squareName"; width: parent.width; font { pixelSize: Theme.title; bold: true } }
                    Label {
                        objectName: "squareIntro"
                        width: parent.width
                        height: 2 * 48
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 48
                        verticalAlignment: Text.AlignTop
                        opacity: 0.72
                        font.pixelSize: Theme.caption
                    }
                    Row {
                        height: 48
                        spacing: 12

                        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; radius: 12; color: Theme.online; border { width: 4; color: Theme.card } }
                        Label { objectName: "squarePeopleCount"; anchors.verticalCenter: parent.verticalCenter; font { pixelSize: Theme.caption; bold: true } }
                    }
                    Row { objectName: "friendListRoot"; height: 84; spacing: -18 }
                    Label { objectName: "friendName"; width: parent.width; height: 48; opacity: 0.72; font.pixelSize: Theme.caption }
                }
                Item {
                    objectName: "progressBar"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
                    width: 352
                    height: 24

                    Rectangle { anchors.fill: parent; radius: height / 2; color: "#99FFFFFF" }
                    Rectangle { objectName: "progress"; width: 0; height: parent.height; radius: height / 2; color: Theme.primary }
                }
            }
        }
    }

    type: "ChoiceSquarePanel"
    describe: "Choosing a square"

    Dimmer {}
    Sheet {
        objectName: "root"

        Item {
            width: parent.width
            height: Theme.touchTarget

            Label { anchors.verticalCenter: parent.verticalCenter; text: "去哪个广场玩？"; font { pixelSize: Theme.title; bold: true } }
            CloseButton { objectName: "closeBtn"; anchors { right: parent.right; rightMargin: -Theme.gap; verticalCenter: parent.verticalCenter } }
        }
        Row { objectName: "squareInfoRoot"; width: parent.width; height: 900; spacing: Theme.gap }
    }
}
