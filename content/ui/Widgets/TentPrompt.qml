import QtQuick
import Engine
import Kit

// A card over the foot of the world at a tent's door: the tent, the time its rental has left, the way through, and
// the renter's settings.
Card {
    property alias title: heading.text
    property alias confirmText: confirm.text

    objectName: "tentCard"
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.overJoystick }
    height: column.implicitHeight

    Column {
        id: column
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        topPadding: Theme.margin
        bottomPadding: Theme.margin
        spacing: 2 * Theme.gap

        Row {
            width: parent.width
            spacing: Theme.gap

            Rectangle {
                width: 144
                height: width
                radius: width / 2
                color: Theme.primarySoft

                Icon { anchors.centerIn: parent; name: "tent"; width: 84; tint: Theme.primary }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 144 - 2 * Theme.touchTarget - 3 * Theme.gap
                spacing: Theme.gap / 2

                Label { id: heading; width: parent.width; font { pixelSize: Theme.title; bold: true } }
                Label { objectName: "hintText"; width: parent.width; color: Theme.secondary; font.pixelSize: Theme.caption }
            }
            IconButton { objectName: "settingBut"; anchors.verticalCenter: parent.verticalCenter; icon: "settings" }
            CloseButton { objectName: "closeBut"; anchors.verticalCenter: parent.verticalCenter }
        }
        PrimaryButton { id: confirm; objectName: "confirmBut"; width: parent.width }
    }
}
