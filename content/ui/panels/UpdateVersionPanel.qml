import QtQuick
import Engine
import Kit

// It has no way out: this build may not go on.
Panel {
    type: "UpdateVersionPanel"

    Dialog {
        icon: "rocket"
        title: "发现新版本"

        Label {
            objectName: "text"
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: lineCount > 1 ? Text.AlignLeft : Text.AlignHCenter
            lineHeight: 1.3
            color: Theme.secondary
        }
        PrimaryButton { objectName: "downloadBtn"; width: parent.width; text: "立即更新" }
    }
}
