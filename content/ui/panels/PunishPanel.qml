import QtQuick
import Engine
import Kit

Panel {
    type: "PunishPanel"

    component Choice: Touchable {
        property alias text: caption.text

        height: Theme.touchTarget
        width: caption.implicitWidth + 2 * Theme.margin

        Rectangle {
            objectName: "Btn"
            anchors.fill: parent
            radius: height / 2
            color: Theme.primary
        }
        Label { id: caption; anchors.centerIn: parent; color: Theme.card; font { pixelSize: Theme.caption; bold: true } }
    }

    Dimmer {}
    Sheet {
        spacing: 2 * Theme.gap

        Item {
            width: parent.width
            height: Theme.touchTarget

            Label { anchors.centerIn: parent; text: "处罚"; font { pixelSize: Theme.title; bold: true } }
            CloseButton { objectName: "close"; anchors.right: parent.right }
        }
        Label {
            objectName: "userName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.secondary
        }
        Label { text: "处罚方式"; font.pixelSize: Theme.caption; color: Theme.secondary }
        Row {
            spacing: Theme.gap

            Choice { objectName: "banType"; text: "永久封禁" }
            Choice { objectName: "blackType"; text: "按天处罚" }
        }
        Field {
            objectName: "days"
            width: parent.width
            placeholder: "处罚天数"
            limit: 4
            inputMethodHints: Qt.ImhDigitsOnly
        }
        Label { text: "处罚原因"; font.pixelSize: Theme.caption; color: Theme.secondary }
        Flow {
            width: parent.width
            spacing: Theme.gap

            Choice { objectName: "reason0"; text: "其他" }
            Choice { objectName: "reason1"; text: "恶意骚扰其他居民" }
            Choice { objectName: "reason2"; text: "恶意辱骂其他居民" }
            Choice { objectName: "reason3"; text: "使用不文明语言" }
        }
        Field { objectName: "reason"; width: parent.width; placeholder: "原因"; limit: 100 }
        Field { objectName: "remark"; width: parent.width; placeholder: "备注（选填）"; limit: 100 }
        PrimaryButton { objectName: "ban"; width: parent.width; text: "确认处罚"; color: Theme.danger }
    }
}
