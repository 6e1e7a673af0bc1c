import QtQuick
import Engine
import Kit
import Widgets

Panel {
    type: "SettingPanel"

    Dimmer { objectName: "outside" }
    Sheet {
        objectName: "sheet"
        spacing: Theme.gap

        Item {
            width: parent.width
            height: Theme.touchTarget

            Label { anchors.centerIn: parent; text: "设置"; font { pixelSize: Theme.title; bold: true } }
            CloseButton { objectName: "close"; anchors.right: parent.right }
        }
        MenuRow { objectName: "feedback"; width: parent.width; icon: "feedback"; text: "意见反馈" }
        MenuRow { objectName: "aboutUs"; width: parent.width; icon: "info"; text: "关于我们" }
        MenuRow { objectName: "deleteAccount"; width: parent.width; icon: "trash"; text: "注销账号"; accent: Theme.danger }
        Item { width: 1; height: Theme.gap }
        SecondaryButton { objectName: "logout"; width: parent.width; text: "退出登录"; textColor: Theme.danger }
    }
}
