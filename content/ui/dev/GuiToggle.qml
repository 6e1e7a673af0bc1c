import QtQuick
import Engine

// A tick box of the developers' console, with an optional caption.
Toggle {
    id: toggle

    property alias text: caption.text
    property alias textColor: caption.color
    // Its caption takes the rest of its width, cut where it is too long.
    property bool fill: false

    implicitWidth: 66 + (caption.text ? caption.implicitWidth + 12 : 0)
    implicitHeight: 66

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 42
        height: 42
        x: 12
        radius: 6
        color: toggle.on ? "#6C63FF" : "transparent"
        border { width: 3; color: "#CCFFFFFF" }
    }
    Text {
        id: caption
        anchors { left: parent.left; leftMargin: 66; right: toggle.fill ? parent.right : undefined; verticalCenter: parent.verticalCenter }
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: "white"
        font.pixelSize: 30
    }
}
