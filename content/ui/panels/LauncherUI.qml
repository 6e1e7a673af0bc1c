import QtQuick
import Engine
import Kit

// The line of progress over the first scene's planet.
Panel {
    type: "LauncherUI"

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 264 }
        width: Math.min(message.implicitWidth + 2 * Theme.margin, parent.width - 2 * Theme.margin)
        height: 108
        radius: height / 2
        color: "#D9FFFFFF"
        visible: message.text

        Label {
            id: message
            objectName: "loadingText"
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.caption
        }
    }
}
