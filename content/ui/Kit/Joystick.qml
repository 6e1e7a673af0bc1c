import QtQuick
import Engine

Rectangle {
    // How far the knob travels from the centre.
    readonly property real reach: 108
    // Waiting for a finger, at its rest position.
    property bool resting: false

    objectName: "joystick"
    z: -1
    width: 336
    height: width
    radius: width / 2
    opacity: resting ? 0.6 : 1
    color: "#262B2D42"
    border { width: 6; color: "#B3FFFFFF" }

    Rectangle {
        objectName: "knob"
        Rect.position: "0,0"
        width: 144
        height: width
        radius: width / 2
        color: "#F2FFFFFF"
    }
}
