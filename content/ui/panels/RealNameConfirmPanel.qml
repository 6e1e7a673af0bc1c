import QtQuick
import Engine
import Kit
import Widgets

Panel {
    type: "RealNameConfirmPanel"

    Dialog {
        icon: "idcard"
        title: "实名认证"

        Label {
            width: parent.width
            wrapMode: Text.Wrap
            lineHeight: 1.3
            color: Theme.secondary
            font.pixelSize: 42
            text: "根据国家相关规定，使用网络服务需要先完成实名认证。你的信息只用于核验身份，我们会妥善保护。"
        }
        Column {
            width: parent.width

            SuperButton { objectName: "authenticationBtn"; width: parent.width; text: "去认证" }
            SuperButton {
                objectName: "cancelBtn"
                width: parent.width
                text: "退出登录"
                color: "transparent"
                textColor: Theme.secondary
            }
        }
    }
}
