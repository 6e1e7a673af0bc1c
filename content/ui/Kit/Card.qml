import QtQuick
import Engine

// A white surface. Touches on it do not reach what lies behind.
Touchable {
    property alias color: surface.color
    property alias radius: surface.radius

    Rectangle { id: surface; anchors.fill: parent; radius: Theme.radius; color: Theme.card }
}
