import QtQuick
import Engine
import Kit

// A mainland mobile number: "+86" before it and a button that empties it.
Field {
    id: field

    leftPadding: 204
    rightPadding: Theme.touchTarget + Theme.gap
    limit: 11
    inputMethodHints: Qt.ImhDigitsOnly
    placeholder: "请输入手机号"

    Label {
        x: 2 * Theme.gap
        height: parent.height
        text: "+86"
        font.bold: true
    }
    Rectangle { x: 168; anchors.verticalCenter: parent.verticalCenter; width: 3; height: 54; color: Theme.line }
    IconButton {
        objectName: "clearTextBtn"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        icon: "clear"
        tint: Theme.secondary
        color: "transparent"
    }
}
