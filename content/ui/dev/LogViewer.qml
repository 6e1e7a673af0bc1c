import QtQuick
import Engine

// The in-game log viewer: the latest lines of the log over the top of the screen.
Item {
    objectName: "LogViewer"
    anchors.fill: parent
    z: 2.5

    Rectangle {
        id: pane
        y: 300  // below the console's small window
        width: parent.width
        height: parent.height * 0.4
        color: "#EB000000"

        ScrollArea {
            property Component row: Text {
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                color: "#E6FFFFFF"
                font.pixelSize: 27
            }

            objectName: "lines"
            anchors { fill: parent; margins: 18 }
            clip: true
            content: rows

            Logic { type: "LogViewer" }
            Item { id: rows; width: parent.width }
        }
    }
}
