import QtQuick
import Engine

// A screen of its own on a white page, with the way back at the top left and a title in the bar. Its children stand
// in a column below the bar. Touches do not reach what lies behind.
Touchable {
    default property alias contents: column.data
    property alias barTitle: caption.text
    property alias barTitleName: caption.objectName
    property alias spacing: column.spacing
    property alias color: surface.color
    // The part of the page below the bar, for content that fills it.
    readonly property alias body: body

    anchors.fill: parent

    Rectangle { id: surface; anchors.fill: parent; color: Theme.card }
    Item {
        id: bar
        y: Theme.statusBar
        width: parent.width
        height: Theme.buttonHeight

        IconButton {
            objectName: "returnBtn"
            x: Theme.margin - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            icon: "back"
            color: "transparent"
        }
        Label {
            id: caption
            anchors.centerIn: parent
            width: parent.width - 2 * (Theme.margin + Theme.touchTarget)
            horizontalAlignment: Text.AlignHCenter
            font { pixelSize: Theme.body; bold: true }
        }
    }
    Item {
        id: body
        anchors { top: bar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }

        Column {
            id: column
            x: 1.5 * Theme.margin
            width: parent.width - 2 * x
            topPadding: Theme.margin
            spacing: 2 * Theme.gap
        }
    }
}
