import QtQuick
import Engine

Rectangle {
    // How far the knob travels from the centre.
    readonly property real reach: 108

    objectName: "joystick"
    z: -1
    width: 336
    height: width
    radius: width / 2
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
