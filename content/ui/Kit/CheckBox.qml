import QtQuick
import Engine

// A round tick with an optional caption.
Toggle {
    id: toggle

    property alias text: caption.text

    implicitWidth: Theme.touchTarget + caption.implicitWidth
    implicitHeight: Theme.touchTarget
    opacity: enabled ? 1 : 0.5

    Rectangle {
        x: (Theme.touchTarget - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: width
        radius: width / 2
        color: toggle.on ? Theme.primary : Theme.card
        border { width: toggle.on ? 0 : 4; color: Theme.secondary }
        scale: toggle.pressed ? 0.88 : 1

        Icon { anchors.centerIn: parent; width: 42; name: "check"; tint: Theme.card; visible: toggle.on }
    }
    Label { id: caption; anchors { fill: parent; leftMargin: Theme.touchTarget } font.pixelSize: Theme.caption }
}
