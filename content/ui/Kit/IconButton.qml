import QtQuick
import Engine

// An icon on a disc.
Touchable {
    id: button

    property alias icon: picture.name
    property alias tint: picture.tint
    property alias color: disc.color

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    opacity: enabled ? 1 : 0.5

    Rectangle {
        id: disc
        anchors { fill: parent; margins: Theme.gap / 2 }
        radius: width / 2
        color: Theme.page
        scale: button.pressed ? 0.88 : 1
        Behavior on scale { NumberAnimation { duration: Theme.pressMilliseconds } }

        Icon { id: picture; anchors.centerIn: parent; width: parent.width * 0.56 }
    }
}
