import QtQuick
import Engine
import Kit
import Widgets

// First the offer, then the name. The name step stands above the keyboard.
Panel {
    type: "HireTentPanel"

    Card {
        objectName: "hireTentRoot"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.overJoystick }
        height: offer.implicitHeight

        Column {
            id: offer
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.margin
            bottomPadding: Theme.margin
            spacing: 2 * Theme.gap

            Row {
                width: parent.width
                spacing: Theme.gap

                Rectangle {
                    width: 144
                    height: width
                    radius: width / 2
                    color: Theme.primarySoft

                    Icon { anchors.centerIn: parent; name: "tent"; width: 84; tint: Theme.primary }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 144 - Theme.touchTarget - 2 * Theme.gap
                    spacing: Theme.gap / 2

                    Label { width: parent.width; text: "这顶帐篷还空着"; font { pixelSize: Theme.title; bold: true } }
                    Label { width: parent.width; text: "租下它一小时，请朋友们来做客"; color: Theme.secondary; font.pixelSize: Theme.caption }
                }
                CloseButton { objectName: "closeBut"; anchors.verticalCenter: parent.verticalCenter }
            }
            PrimaryButton { objectName: "confirmBut"; width: parent.width; text: "租下帐篷" }
        }
    }

    Dimmer { visible: naming.visible }
    Card {
        id: naming
        objectName: "settingTentNameRoot"
        Rect.anchors: "0,0,1x0"
        Rect.pivot: "0.5,0"
        Rect.position: "0,1064"
        Rect.sizeDelta: Qt.point(-2 * Theme.margin, 0)
        implicitHeight: column.implicitHeight

        Column {
            id: column
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.margin
            bottomPadding: Theme.margin
            spacing: 2 * Theme.gap

            Item {
                width: parent.width
                height: Theme.touchTarget

                Label { anchors.verticalCenter: parent.verticalCenter; text: "给帐篷起个名字"; font { pixelSize: Theme.title; bold: true } }
                CloseButton { objectName: "settingTentCloseBut"; anchors { right: parent.right; rightMargin: -Theme.gap } }
            }
            SuperInputField {
                id: name
                objectName: "inputField"
                width: parent.width
                height: Theme.buttonHeight
                showCharacterLimit: 10
                placeholder: "最多10个字"
            }
            SuperButton { objectName: "sendButton"; width: parent.width; text: "完成"; inputField: name }
        }
    }
}
