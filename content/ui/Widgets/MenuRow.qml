import QtQuick
import Engine
import Kit

// One entry of a settings list: an icon, a caption and a chevron.
Touchable {
    id: row

    property alias icon: picture.name
    property alias text: caption.text
    property color accent: Theme.primary

    implicitHeight: Theme.buttonHeight
    opacity: enabled ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius / 2
        color: row.pressed ? Theme.line : Theme.page
    }
    Rectangle {
        id: disc
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: width
        radius: width / 2
        color: Theme.card

        Icon { id: picture; anchors.centerIn: parent; width: 54; tint: row.accent }
    }
    Label {
        id: caption
        anchors { left: disc.right; leftMargin: Theme.gap; right: chevron.left; verticalCenter: parent.verticalCenter }
    }
    Icon {
        id: chevron
        anchors { right: parent.right; rightMargin: Theme.margin / 2; verticalCenter: parent.verticalCenter }
        name: "chevron"
        width: 48
        tint: Theme.secondary
    }
}
