import QtQuick
import Engine
import Kit

// A place: its colour and picture, its title, and who is there. The whole card is a button.
Touchable {
    id: card

    property alias behaviour: logic.type
    property alias breviary: logic.breviary
    property Component avatar: AvatarWidget { width: 96 }
    // Room at the right for what a kind of card adds.
    property real rightRoom: 0
    default property alias extras: overlay.data

    implicitHeight: 300
    scale: pressed ? 0.98 : 1

    Logic { id: logic; property real breviary: 560 }
    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.primarySoft
    }
    Rectangle {
        id: frame
        x: Theme.gap * 1.5
        anchors.verticalCenter: parent.verticalCenter
        width: 228
        height: width
        radius: Theme.radius * 0.75
        color: "#66FFFFFF"
        clip: true

        Icon { anchors.centerIn: parent; name: "pin"; width: 96; tint: Theme.card }
        Picture { objectName: "picture"; anchors.fill: parent; radius: parent.radius; visible: false }
    }
    Column {
        anchors {
            left: frame.right; leftMargin: Theme.gap * 1.5
            right: parent.right; rightMargin: Theme.gap + card.rightRoom
            verticalCenter: parent.verticalCenter
        }
        spacing: Theme.gap / 2

        Label { objectName: "title"; width: parent.width; font { pixelSize: Theme.body; bold: true } }
        Column {
            objectName: "people"
            width: parent.width
            spacing: Theme.gap / 2

            Row { objectName: "avatars"; spacing: -Theme.gap / 2; height: 96 }
            Label { objectName: "names"; width: parent.width; font.pixelSize: Theme.caption; color: Theme.ink; opacity: 0.7 }
        }
    }
    Item { id: overlay; anchors.fill: parent }
}
