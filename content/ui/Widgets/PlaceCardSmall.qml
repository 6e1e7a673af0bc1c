import QtQuick
import Engine
import Kit

// One place where friends are online, with a button that goes there and a bar for its download.
PlaceCard {
    behaviour: "SenceOnlineCardSmall"
    rightRoom: 216

    PrimaryButton {
        objectName: "go"
        anchors { right: parent.right; rightMargin: Theme.gap * 1.5; verticalCenter: parent.verticalCenter }
        width: 192
        height: Theme.touchTarget
        text: "去看看"
        fontSize: Theme.caption
    }
    Badge {
        objectName: "sign"
        x: Theme.gap
        y: Theme.gap
        color: Theme.star

        Label { objectName: "signText"; anchors.centerIn: parent; color: Theme.card; font { pixelSize: Theme.caption; bold: true } }
    }
    Rectangle {
        objectName: "progress"
        anchors { left: parent.left; leftMargin: 282; bottom: parent.bottom; bottomMargin: Theme.gap }
        width: 555
        height: 18
        radius: 9
        color: "#66FFFFFF"
        visible: false

        Rectangle { objectName: "progressFill"; height: parent.height; width: 0; radius: 9; color: Theme.primary }
    }
}
