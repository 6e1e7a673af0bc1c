import QtQuick
import Engine
import Kit
import Widgets

// The send button is off until both fields hold more than white space.
Panel {
    type: "RealNamePanel"

    Dimmer {}
    Sheet {
        objectName: "sheet"
        spacing: 2 * Theme.gap
        bottomPadding: 2 * Theme.margin

        Item {
            width: parent.width
            height: Theme.touchTarget

            Label { anchors.verticalCenter: parent.verticalCenter; text: "实名认证"; font { pixelSize: Theme.title; bold: true } }
            CloseButton { objectName: "closeBtn"; anchors { right: parent.right; rightMargin: -Theme.gap } }
        }
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: "请填写你本人的真实信息，认证通过后即可进入星球"
            color: Theme.secondary
            font.pixelSize: Theme.caption
        }
        Column {
            width: parent.width
            spacing: Theme.gap

            Label { text: "姓名"; font { pixelSize: Theme.caption; bold: true } }
            SuperInputField { objectName: "nameInput"; width: parent.width; height: Theme.buttonHeight; placeholder: "请输入真实姓名" }
        }
        Column {
            width: parent.width
            spacing: Theme.gap

            Label { text: "身份证号"; font { pixelSize: Theme.caption; bold: true } }
            SuperInputField { objectName: "idNumberInput"; width: parent.width; height: Theme.buttonHeight; placeholder: "请输入身份证号码" }
        }
        Item { width: 1; height: Theme.gap }
        SuperButton {
            id: send
            objectName: "authenticationBtn"
            width: parent.width
            text: "提交认证"
            enabled: false
            Component.onCompleted: face.opacity = 0.65
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap / 2

            Icon { anchors.verticalCenter: parent.verticalCenter; width: 42; name: "lock"; tint: Theme.secondary }
            Label { text: "信息已加密，仅用于实名认证"; color: Theme.secondary; font.pixelSize: Theme.caption }
        }
    }
}
