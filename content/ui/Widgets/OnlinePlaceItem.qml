import QtQuick
import Engine
import Kit

// Where a player is, on a small pill. Code places it and writes its text.
Item {
    implicitWidth: place.implicitWidth + 2 * Theme.gap
    implicitHeight: 60

    Logic { type: "OnlinePlaceItem"; property real limitDis: 328; property int subNum: 4 }
    Rectangle { objectName: "bgImg"; anchors.fill: parent; radius: height / 2; color: Theme.primarySoft }
    Label {
        id: place
        objectName: "placeText"
        anchors.centerIn: parent
        color: Theme.primary
        font.pixelSize: Theme.caption
    }
}
