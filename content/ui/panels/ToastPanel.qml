import QtQuick
import Engine
import Kit

Panel {
    property Component toast: Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: caption.width + 2 * Theme.margin
        height: caption.height + 2 * 30
        radius: Math.min(height / 2, Theme.margin)
        color: Qt.alpha(Theme.ink, 0.92)

        Logic { type: "ToastItem" }
        Label {
            id: caption
            objectName: "text"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 810)
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: Theme.card
            font.pixelSize: 42
        }
    }

    type: "ToastPanel"
    uiType: "Toast"

    // The newest is the lowest, and pushes the others up: clear of a dialog below, and always on screen.
    Column {
        objectName: "toasts"
        y: 888 - height
        width: parent.width
        spacing: Theme.gap
    }
}
