import QtQuick
import Engine
import Kit

Panel {
    type: "DeleteAccountPanel"

    Dimmer {}
    Card {
        objectName: "dialog"
        anchors.centerIn: parent
        width: 912
        height: column.implicitHeight

        Column {
            id: column
            x: Theme.margin + Theme.gap
            width: parent.width - 2 * x
            topPadding: 2 * Theme.margin
            bottomPadding: Theme.margin
            spacing: 2 * Theme.gap

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: width
                radius: width / 2
                color: "#FFE9EA"

                Icon { anchors.centerIn: parent; name: "trash"; width: 96; tint: Theme.danger }
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "注销账号"
                font { pixelSize: Theme.title; bold: true }
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.secondary
                font.pixelSize: 42
                lineHeight: 1.3
                text: "注销后，你的小屋、好友和所有记录都将被清除且无法恢复。我们会在 5 个工作日内处理你的申请。"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 2 * Theme.gap

                SecondaryButton { objectName: "no"; text: "再想想"; width: 348 }
                PrimaryButton { objectName: "deleteAccount"; text: "申请注销"; width: 348; color: Theme.danger }
            }
        }
    }
}
