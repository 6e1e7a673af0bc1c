import QtQuick
import Engine

// A word in a sentence that opens something, in the accent colour.
Touchable {
    id: button

    property alias text: caption.text
    property alias fontSize: caption.font.pixelSize

    implicitWidth: caption.implicitWidth
    implicitHeight: Theme.touchTarget
    opacity: enabled ? 1 : 0.5

    Label {
        id: caption
        anchors.centerIn: parent
        color: Theme.primary
        font.pixelSize: Theme.caption
        opacity: button.pressed ? 0.6 : 1
    }
}
