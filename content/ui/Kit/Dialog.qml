import QtQuick
import Engine

// A card in the middle of the dimmed screen, headed by an accent icon and a title. Its children stand in a column
// below them, which gives the card its height.
Item {
    default property alias contents: column.data
    property alias icon: badge.name
    property alias title: heading.text

    anchors.fill: parent

    Dimmer {}
    Card {
        anchors.centerIn: parent
        width: 912
        height: column.implicitHeight

        Column {
            id: column
            x: Theme.margin + Theme.gap
            width: parent.width - 2 * x
            topPadding: 2 * Theme.margin
            bottomPadding: Theme.margin
            spacing: 2 * Theme.gap

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: width
                radius: width / 2
                color: Theme.primarySoft
                visible: badge.name

                Icon { id: badge; anchors.centerIn: parent; width: 96; tint: Theme.primary }
            }
            Label {
                id: heading
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font { pixelSize: Theme.title; bold: true }
            }
        }
    }
}
