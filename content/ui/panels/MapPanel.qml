import QtQuick
import Engine
import Kit

// The square from above, with everyone the server reports and the tents. World (0, 0) is the map's lower left corner.
Panel {
    // Other people.
    property Component friendPoint: Item {
        Rect.anchors: "0.5,0.5,0x0"
        width: 44
        height: 44

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.card }
        Rectangle { anchors { fill: parent; margins: 8 } radius: width / 2; color: Theme.secondary }
    }
    // Friends.
    property Component point: Item {
        Rect.anchors: "0.5,0.5,0x0"
        width: 56
        height: 56

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.card }
        Rectangle { anchors { fill: parent; margins: 8 } radius: width / 2; color: Theme.online }
    }
    // The user: the avatar's head, centred where the user stands, as the legend's dot is. A pin's head above its
    // point read as the user's place, and put a friend beside the user well south of it.
    property Component playerPoint: Item {
        Rect.anchors: "0.5,0.5,0x0"
        Rect.pivot: "0.5,0.5"
        width: 108
        height: 108

        Logic { type: "MapPlayerPoint" }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.primary

            Rectangle {
                anchors { fill: parent; margins: 8 }
                radius: width / 2
                color: Theme.primarySoft

                Picture { objectName: "_avatar"; anchors.fill: parent; radius: width / 2 }
            }
        }
    }
    property Component tentIcon: Item {
        Rect.anchors: "0.5,0.5,0x0"
        Rect.pivot: "0.5,0.1"
        width: 96
        height: 96

        Logic { type: "MapPanelTentPoint" }
        Picture { objectName: "tentImage"; anchors.fill: parent }
        Rectangle {
            objectName: "tentCountRoot"
            anchors { horizontalCenter: parent.right; verticalCenter: parent.top; horizontalCenterOffset: -12 }
            width: Math.max(height, count.implicitWidth + Theme.gap)
            height: 54
            radius: height / 2
            color: Theme.danger
            border { width: 4; color: Theme.card }

            Label { id: count; objectName: "shouCountText"; anchors.centerIn: parent; color: Theme.card; font { pixelSize: Theme.caption; bold: true } }
        }
    }

    type: "MapPanel"

    Dimmer {}
    Card {
        anchors.centerIn: parent
        width: 1044
        height: 1760

        Item {
            id: head
            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * x
            height: 150

            Label { anchors.verticalCenter: parent.verticalCenter; text: "广场地图"; font { pixelSize: Theme.title; bold: true } }
            CloseButton { objectName: "_closeBtn"; anchors { right: parent.right; rightMargin: -Theme.gap; verticalCenter: parent.verticalCenter } }
        }
        Picture {
            objectName: "mapPanelBg"
            anchors { horizontalCenter: parent.horizontalCenter; top: head.bottom }
            width: 960
            height: 1400

            Item {
                objectName: "_coffeeCountBg"
                Rect.anchors: "0.5,0.5,0x0"
                Rect.pivot: "0.5,0"
                width: coffee.width
                height: coffee.height

                Rectangle {
                    id: coffee
                    width: row.implicitWidth + 2 * Theme.gap
                    height: 66
                    radius: height / 2
                    color: Theme.ink
                    opacity: 0.85

                    Row {
                        id: row
                        anchors.centerIn: parent
                        spacing: 8

                        Icon { anchors.verticalCenter: parent.verticalCenter; name: "person"; width: 40; tint: Theme.card }
                        Label { objectName: "_coffeeCountText"; color: Theme.card; font { pixelSize: Theme.caption; bold: true } }
                    }
                }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            spacing: 2 * Theme.margin

            Repeater {
                model: [{ "name": "我", "color": Theme.primary }, { "name": "好友", "color": Theme.online }, { "name": "其他人", "color": Theme.secondary }]

                Row {
                    required property var modelData

                    spacing: Theme.gap / 2

                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36; radius: 18; color: modelData.color }
                    Label { text: modelData.name; color: Theme.secondary; font.pixelSize: Theme.caption }
                }
            }
        }
    }
}
