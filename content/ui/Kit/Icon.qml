import QtQuick
import Engine

// One of ui/icons, in one colour.
Picture {
    property string name

    source: name ? "ui/icons/" + name + ".svg" : ""
    tint: Theme.ink
    width: 60
    height: width
}
