import QtQuick
import Engine
import Kit

// The ways to sign in, on a sheet over the first scene.
Panel {
    type: "LoginPanel"

    Sheet {
        objectName: "sheet"
        topPadding: 2 * Theme.margin
        bottomPadding: 2 * Theme.margin
        spacing: 2 * Theme.gap

        Column {
            width: parent.width
            spacing: Theme.gap / 2

            Label { width: parent.width; text: "欢迎来到小星球"; font { pixelSize: Theme.title; bold: true } }
            Label { width: parent.width; text: "登录后，和大家一起在星球上玩吧"; color: Theme.secondary; font.pixelSize: Theme.caption }
        }
        Item { width: 1; height: Theme.gap }
        PrimaryButton { objectName: "verificationCodeButton"; width: parent.width; text: "手机号验证码登录" }
        SecondaryButton { objectName: "pwdLoginButton"; width: parent.width; text: "账号密码登录" }
        SecondaryButton { objectName: "localLoginButton"; width: parent.width; text: "游客登录" }
        SecondaryButton { objectName: "localLoginAutoButton"; width: parent.width; text: "游客快速体验" }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "未注册的手机号验证后将自动创建账号"
            color: Theme.secondary
            font.pixelSize: Theme.caption
        }
    }
}
