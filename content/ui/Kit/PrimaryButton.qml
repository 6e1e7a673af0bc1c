import QtQuick
import Engine

// The pill of a screen's main action.
Touchable {
    id: button

    property alias text: caption.text
    property alias color: pill.color
    property alias textColor: caption.color
    property alias fontSize: caption.font.pixelSize
    // The part that shows the button's state.
    readonly property alias face: pill
    property real disabledOpacity: 0.5

    implicitWidth: caption.implicitWidth + 2 * Theme.margin
    implicitHeight: Theme.buttonHeight
    opacity: enabled ? 1 : disabledOpacity

    Rectangle {
        id: pill
        objectName: "face"
        anchors.fill: parent
        radius: height / 2
        color: Theme.primary
        scale: button.pressed ? Theme.pressedScale : 1
        Behavior on scale { NumberAnimation { duration: Theme.pressMilliseconds } }

        Rectangle { anchors.fill: parent; radius: parent.radius; color: Theme.ink; opacity: 0.1; visible: button.pressed }
        Label {
            id: caption
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            horizontalAlignment: Text.AlignHCenter
            color: Theme.card
            font.bold: true
        }
    }
}
