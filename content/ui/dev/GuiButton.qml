import QtQuick
import Engine

// A plain button of the developers' console.
Touchable {
    id: button

    property alias text: caption.text
    property alias textColor: caption.color
    property alias fontSize: caption.font.pixelSize
    property bool expanded: false
    property color plate: "#33FFFFFF"

    implicitWidth: caption.implicitWidth + 36
    implicitHeight: 66

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: plate
        Rectangle { anchors.fill: parent; radius: parent.radius; color: "#33FFFFFF"; visible: button.pressed }
        border { width: 2; color: "#44FFFFFF" }
    }
    Text {
        id: caption
        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: "white"
        font.pixelSize: 33
    }
}
