import QtQuick
import Engine
import Kit
import Widgets

Panel {
    property Component placeCard: PlaceCardSmall { width: parent ? parent.width : 0 }

    type: "MinePanel"

    Dimmer { objectName: "outside" }
    Sheet {
        objectName: "sheet"
        spacing: 2 * Theme.gap
        bottomPadding: 0

        Item {
            objectName: "infoCard"
            width: parent.width
            height: 600

            Logic { type: "MineInfoCard" }
            Rectangle {
                objectName: "background"
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.primarySoft
            }
            Touchable {
                objectName: "model"
                anchors { right: parent.right; bottom: parent.bottom }
                width: 360
                height: 540

                Picture { objectName: "portrait"; anchors.fill: parent }
                Rectangle {
                    anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                    width: 96
                    height: width
                    radius: width / 2
                    color: Theme.card

                    Icon { anchors.centerIn: parent; name: "edit"; width: 48; tint: Theme.primary }
                }
            }
            Column {
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 360 - Theme.margin
                spacing: 2 * Theme.gap

                Touchable {
                    objectName: "nameBtn"
                    width: parent.width
                    height: Theme.touchTarget

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.gap

                        PlayerNameItem {
                            objectName: "playerName"
                            anchors.verticalCenter: parent.verticalCenter
                            limitDis: 420
                            subNum: 6
                            fontSize: Theme.title
                            bold: true
                        }
                        Icon { anchors.verticalCenter: parent.verticalCenter; name: "edit"; width: 48; tint: Theme.secondary }
                    }
                }
                Label {
                    objectName: "resident"
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                }
                Touchable {
                    objectName: "bio"
                    width: parent.width
                    height: Math.max(Theme.touchTarget, bioText.implicitHeight + Theme.gap)

                    Rectangle { anchors.fill: parent; radius: Theme.radius / 2; color: "#80FFFFFF" }
                    Label {
                        id: bioText
                        objectName: "text"
                        anchors { left: parent.left; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        font.pixelSize: Theme.caption
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: Theme.touchTarget

            Icon { id: people; anchors.verticalCenter: parent.verticalCenter; name: "friends"; width: 60; tint: Theme.primary }
            Label {
                objectName: "counts"
                anchors { left: people.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                font.bold: true
            }
            Touchable {
                objectName: "friendsBtn"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: allFriends.implicitWidth + 72
                height: Theme.touchTarget

                Label { id: allFriends; anchors.verticalCenter: parent.verticalCenter; text: "全部好友"; color: Theme.secondary }
                Icon {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    name: "chevron"
                    width: 48
                    tint: Theme.secondary
                }
            }
        }
        // With no friend at all the sheet slides down by 550, which hides this section and the gap above it and leaves
        // the counts row whole, a gap above the screen's edge. While no friend is online it slides down by 430.
        Item {
            width: parent.width
            height: 550 - 2 * Theme.gap

            ScrollArea {
                objectName: "friendsSection"
                anchors { fill: parent; bottomMargin: Theme.gap }
                content: places
                clip: true

                Column { id: places; objectName: "places"; width: parent.width; spacing: Theme.gap }
            }
        }
    }
}
