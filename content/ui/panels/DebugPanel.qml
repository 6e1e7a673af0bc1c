import QtQuick
import Engine
import Kit

// The developers' panel. Its buttons stand two to a row. It lies under the dialogs, which its buttons open, and stays
// below the developers' console, which expands over the top third of the screen.
Panel {
    type: "DebugPanel"

    Dimmer { objectName: "outside" }
    Sheet {
        id: sheet
        objectName: "sheet"

        readonly property real half: (width - 2 * Theme.margin - Theme.gap) / 2

        Item {
            width: parent.width
            height: Theme.buttonHeight

            Label {
                objectName: "versionText"
                anchors { left: parent.left; right: versionBtn.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                font.pixelSize: Theme.title
                font.bold: true
            }
            SecondaryButton { id: versionBtn; objectName: "versionBtn"; anchors.right: parent.right; text: "展开/收起" }
        }
        Column {
            objectName: "panel"
            width: parent.width
            spacing: Theme.gap

            Grid {
                columns: 4
                spacing: Theme.gap
                SecondaryButton { objectName: "releaseNetBtn"; width: (sheet.half * 2 - 2 * Theme.gap) / 4; text: "线上" }
                SecondaryButton { objectName: "betaNetBtn"; width: (sheet.half * 2 - 2 * Theme.gap) / 4; text: "内网" }
                SecondaryButton { objectName: "testNetBtn"; width: (sheet.half * 2 - 2 * Theme.gap) / 4; text: "测试" }
                SecondaryButton { objectName: "debugNetBtn"; width: (sheet.half * 2 - 2 * Theme.gap) / 4; text: "调试" }
            }
            Item {
                width: parent.width
                height: direct.height

                Field {
                    objectName: "IPInputField"
                    anchors { left: parent.left; right: port.left; rightMargin: Theme.gap }
                    placeholder: "地址"
                }
                Field {
                    id: port
                    objectName: "ProtInputField"
                    anchors { right: direct.left; rightMargin: Theme.gap }
                    width: 240
                    placeholder: "端口"
                    inputMethodHints: Qt.ImhDigitsOnly
                }
                PrimaryButton { id: direct; objectName: "DirectBtn"; anchors.right: parent.right; text: "直连" }
            }
            Grid {
                columns: 2
                spacing: Theme.gap
                SecondaryButton { objectName: "logBtn"; width: sheet.half; text: "日志窗口" }
                SecondaryButton { objectName: "PermissionBtn"; width: sheet.half; text: "申请权限" }
                SecondaryButton { objectName: "ClipboardBtn"; width: sheet.half; text: "看看剪贴板" }
                SecondaryButton { objectName: "UploadLogBtn"; width: sheet.half; text: "上传日志" }
                SecondaryButton { objectName: "JpushBtn"; width: sheet.half; fontSize: Theme.caption }
                SecondaryButton { objectName: "UidBtn"; width: sheet.half; fontSize: Theme.caption; text: "Uid=" }
                SecondaryButton { objectName: "tuneMoveBtn"; width: sheet.half; text: "移动与镜头" }
                SecondaryButton { objectName: "tuneEffectBtn"; width: sheet.half; text: "爱心与自由行走" }
            }
            Label { objectName: "tvFpsInfo"; width: parent.width; color: Theme.secondary; horizontalAlignment: Text.AlignHCenter }
        }
        // Clear of the console's entry in the corner.
        QuietButton { objectName: "close"; anchors.horizontalCenter: parent.horizontalCenter; text: "关闭" }
    }
}
