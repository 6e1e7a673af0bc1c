import QtQuick
import Engine
import Kit
import Widgets

Panel {
    type: "VerificationCodePanel"

    Page {
        Column {
            width: parent.width
            spacing: Theme.gap

            Label { width: parent.width; text: "手机号登录"; font { pixelSize: Theme.headline; bold: true } }
            Label { width: parent.width; text: "未注册的手机号验证后将自动创建账号"; color: Theme.secondary; font.pixelSize: Theme.caption }
        }
        Item { width: 1; height: Theme.gap }
        PhoneField { objectName: "phoneNumberInput"; width: parent.width }
        Field {
            objectName: "verificationCodeInput"
            width: parent.width
            rightPadding: 360
            limit: 4
            inputMethodHints: Qt.ImhDigitsOnly
            placeholder: "请输入验证码"

            LinkButton {
                objectName: "getCodeBtn"
                anchors { right: parent.right; rightMargin: 2 * Theme.gap; verticalCenter: parent.verticalCenter }
                text: "获取验证码"
                fontSize: 42
            }
            Label {
                objectName: "timeCountdownText"
                anchors { right: parent.right; rightMargin: 2 * Theme.gap; verticalCenter: parent.verticalCenter }
                color: Theme.secondary
                font.pixelSize: 42
            }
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
