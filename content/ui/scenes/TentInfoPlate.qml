import QtQuick
import Engine
import Kit

// Over a rented tent: the renter, the tent's name, and how many are inside. Its foot is the point it stands on.
Item {
    Rect.anchors: "0,0,0x0"
    Rect.pivot: "0.5,0"
    width: pill.width
    height: pill.height + tail.height / 2

    Rectangle {
        id: tail
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 36
        height: 36
        rotation: 45
        color: pill.color
    }
    Rectangle {
        id: pill
        width: row.implicitWidth + 2 * row.x
        height: 150
        radius: height / 2
        color: Theme.card

        Row {
            id: row
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            spacing: 18

            Rectangle {
                width: 114
                height: width
                radius: width / 2
                color: Theme.primarySoft

                Picture { objectName: "userHeadPortrait"; anchors.fill: parent; radius: width / 2 }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter

                Label { objectName: "tentInfo"; width: Math.min(implicitWidth, 420); font { pixelSize: 42; bold: true } }
                Item {
                    width: owner.width + 48
                    height: owner.height

                    Label {
                        id: owner
                        objectName: "tentUserName"
                        width: Math.min(implicitWidth, 360)
                        color: Theme.secondary
                        font.pixelSize: Theme.caption

                        Icon {
                            objectName: "orangeStarRT"
                            Rect.anchors: "0,0.5,0x0"
                            Rect.pivot: "0,0.5"
                            name: "star"
                            width: 40
                            tint: Theme.star
                        }
                    }
                }
            }
            Rectangle {
                objectName: "tentCountTextRoot"
                anchors.verticalCenter: parent.verticalCenter
                width: count.implicitWidth + 40 + 3 * 12
                height: 66
                radius: height / 2
                color: Theme.primary

                Row {
                    anchors.centerIn: parent
                    spacing: 6

                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "person"; width: 40; tint: Theme.card }
                    Label { id: count; objectName: "tentCountText"; color: Theme.card; font { pixelSize: Theme.caption; bold: true } }
                }
            }
        }
    }
}
