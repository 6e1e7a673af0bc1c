import QtQuick
import Engine
import Kit

Item {
    id: widget

    implicitWidth: Theme.touchTarget
    implicitHeight: width

    Logic { type: "AvatarWidget" }
    Rectangle { objectName: "background"; anchors.fill: parent; radius: width / 2; color: Theme.card; visible: false }
    Rectangle { objectName: "highlight"; anchors.fill: parent; radius: width / 2; color: Theme.danger; visible: false }
    Touchable {
        objectName: "avatar"
        anchors { fill: parent; margins: widget.width * 0.05 }
        passive: true

        Picture { objectName: "portrait"; anchors.fill: parent; radius: width / 2 }
    }
    Label {
        objectName: "count"
        anchors { fill: parent; margins: widget.width * 0.1 }
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        font { pixelSize: widget.width * 0.38; bold: true }
        color: Theme.primary
        visible: false
    }
}
