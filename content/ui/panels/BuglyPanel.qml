import QtQuick
import Engine
import Kit
import Widgets

Panel {
    type: "BuglyPanel"

    Dimmer {}
    Sheet {
        spacing: 2 * Theme.gap

        Item {
            width: parent.width
            height: Theme.touchTarget

            Label {
                objectName: "title"
                anchors.centerIn: parent
                text: "意见反馈"
                font { pixelSize: Theme.title; bold: true }
            }
            CloseButton { objectName: "closeButton"; anchors.right: parent.right }
        }
        // A report's texts are short; the limit keeps every request within one frame.
        SuperInputField {
            objectName: "inputField"
            width: parent.width
            height: 300
            centred: false
            placeholder: "遇到了什么问题？有什么想对我们说的？"
            showCharacterLimit: 300
        }
        PrimaryButton { objectName: "pushButton"; width: parent.width; text: "提交" }
    }
}
