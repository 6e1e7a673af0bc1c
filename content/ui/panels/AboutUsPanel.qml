import QtQuick
import Engine
import Kit

Panel {
    type: "AboutUsPanel"

    Page {
        barTitle: "关于我们"
        spacing: Theme.gap

        Item { width: 1; height: Theme.margin }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: width
            radius: 72
            color: Theme.primary

            Icon { anchors.centerIn: parent; name: "rocket"; width: 132; tint: Theme.card }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Vantoro"
            font { pixelSize: Theme.title; bold: true }
        }
        Label {
            objectName: "versionName"
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.secondary
            font.pixelSize: Theme.caption
        }
        Label {
            objectName: "pushId"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.secondary
            font.pixelSize: Theme.caption
        }
        Item { width: 1; height: 2 * Theme.margin }
        MenuRowLink { objectName: "privacy"; text: "隐私政策" }
        MenuRowLink { objectName: "agreement"; text: "用户协议" }
    }

    component MenuRowLink: Touchable {
        property alias text: caption.text

        width: parent.width
        height: Theme.buttonHeight

        Rectangle { anchors.fill: parent; radius: Theme.radius / 2; color: parent.pressed ? Theme.line : Theme.page }
        Label { id: caption; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter }
        Icon {
            anchors { right: parent.right; rightMargin: Theme.margin / 2; verticalCenter: parent.verticalCenter }
            name: "chevron"
            width: 48
            tint: Theme.secondary
        }
    }
}
