import QtQuick
import Kit

// The name over the first scene's planet.
Column {
    y: 300
    width: parent.width

    Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Vantoro"; color: Theme.primary; font { pixelSize: 156; bold: true } }
    Label { anchors.horizontalCenter: parent.horizontalCenter; text: "在小小星球上，遇见有趣的人"; opacity: 0.75 }
}
