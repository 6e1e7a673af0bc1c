import QtQuick
import Engine
import Kit

Panel {
    type: "PrivacyPanel"

    Dialog {
        objectName: "panel"
        icon: "shield"
        title: "用户协议与隐私政策"

        Label {
            width: parent.width
            wrapMode: Text.Wrap
            lineHeight: 1.3
            color: Theme.secondary
            font.pixelSize: 42
            text: "欢迎来到 Vantoro！在这里你可以和朋友们一起逛广场、喝咖啡、踢足球。\n\n为了给你提供服务，我们会在你同意后收集必要的信息，并严格保护它们。请在使用前仔细阅读完整的用户协议与隐私政策。"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin

            LinkButton { objectName: "agreementBtn"; text: "《用户协议》"; fontSize: 42 }
            LinkButton { objectName: "privacyBtn"; text: "《隐私政策》"; fontSize: 42 }
        }
        Column {
            width: parent.width

            PrimaryButton { objectName: "yesBtn"; width: parent.width; text: "同意并继续" }
            QuietButton { objectName: "noBtn"; width: parent.width; text: "不同意" }
        }
    }
}
