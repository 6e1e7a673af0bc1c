import QtQuick
import Engine
import Kit
import Widgets

Panel {
    type: "PwdLoginPanel"

    Page {
        Column {
            width: parent.width
            spacing: Theme.gap

            Label { width: parent.width; text: "密码登录"; font { pixelSize: Theme.headline; bold: true } }
            Label { width: parent.width; text: "使用手机号和密码登录"; color: Theme.secondary; font.pixelSize: Theme.caption }
        }
        Item { width: 1; height: Theme.gap }
        PhoneField { objectName: "phoneNumberInput"; width: parent.width }
        Field {
            objectName: "pwdInput"
            width: parent.width
            echoMode: TextInput.Password
            placeholder: "请输入密码"
        }
        Item { width: 1; height: Theme.gap }
        PrimaryButton {
            objectName: "loginBtn"
            width: parent.width
            text: "登录"
            // Until the form is complete.
            Component.onCompleted: face.opacity = 0.5
        }
        ConsentLine { anchors.horizontalCenter: parent.horizontalCenter }
    }
}
