import QtQuick
import Engine

// Darkens and blocks everything behind it. Bound as a button, it is the tap outside a sheet.
Touchable {
    anchors.fill: parent
    backdrop: true

    Rectangle { anchors.fill: parent; color: Theme.dimming }
}
