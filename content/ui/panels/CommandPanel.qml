import QtQuick
import Engine
import Kit
import Widgets

Panel {
    type: "CommandPanel"

    Dimmer { objectName: "outside" }
    Sheet {
        objectName: "sheet"
        spacing: Theme.gap

        Item {
            width: parent.width
            height: Theme.touchTarget

            Label {
                objectName: "name"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.touchTarget - 2 * Theme.gap
                horizontalAlignment: Text.AlignHCenter
                text: "这位居民"
                font { pixelSize: Theme.title; bold: true }
            }
            CloseButton { objectName: "close"; anchors.right: parent.right }
        }
        MenuRow { objectName: "forceMic"; width: parent.width; icon: "mic"; text: "邀请上麦" }
        MenuRow { objectName: "kick"; width: parent.width; icon: "door"; text: "请出帐篷" }
        MenuRow { objectName: "punish"; width: parent.width; icon: "shield"; text: "处罚"; accent: Theme.danger }
        MenuRow { objectName: "report"; width: parent.width; icon: "flag"; text: "举报"; accent: Theme.danger }
    }
}
