import QtQuick
import Engine
import Kit

Panel {
    type: "BlackMaskPanel"
    uiType: "Loading"

    Touchable { anchors.fill: parent }

    // Only its scale counts: 1 closes the ring to a hole that the portrait covers, 23 clears the screen's corners.
    Item { id: mask; objectName: "mask" }
    Rectangle {
        readonly property real corner: Math.hypot(parent.width, parent.height) / 2
        readonly property real hole: corner * mask.scale / 22.5

        anchors.centerIn: parent
        width: 2 * corner + 8
        height: width
        radius: width / 2
        color: "transparent"
        border { width: Math.max(0, radius - hole); color: Theme.ink }
        visible: hole < corner
    }
    Rectangle {
        objectName: "avatar"
        anchors.centerIn: parent
        width: 324
        height: width
        radius: width / 2
        color: Theme.card

        Picture { objectName: "portrait"; anchors { fill: parent; margins: 12 } radius: width / 2 }
    }
}
