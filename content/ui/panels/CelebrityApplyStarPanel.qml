import QtQuick
import Engine
import Kit
import Widgets

// Applying to be a star: two texts, consent and the send button.
Panel {
    type: "CelebrityApplyStarPanel"

    Dimmer {}
    Sheet {
        spacing: 2 * Theme.gap

        Item {
            width: parent.width
            height: Theme.touchTarget

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap / 2

                Icon { anchors.verticalCenter: parent.verticalCenter; width: 60; name: "star"; tint: Theme.star }
                Label { anchors.verticalCenter: parent.verticalCenter; text: "申请成为小星星"; font { pixelSize: Theme.title; bold: true } }
            }
            CloseButton { objectName: "close"; anchors.right: parent.right }
        }
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: "小星星会在咖啡馆和大家分享。留下你的介绍，工作人员会尽快联系你。"
            color: Theme.secondary
            font.pixelSize: Theme.caption
        }
        Column {
            width: parent.width
            spacing: Theme.gap

            Label { text: "介绍一下你自己"; font { pixelSize: Theme.caption; bold: true } }
            SuperInputField {
                objectName: "introduce"
                width: parent.width
                height: 220
                centred: false
                inputMaxHeight: 220
                placeholder: "你是谁，喜欢什么"
                showCharacterLimit: 50
            }
        }
        Column {
            width: parent.width
            spacing: Theme.gap

            Label { text: "你想分享些什么"; font { pixelSize: Theme.caption; bold: true } }
            SuperInputField {
                objectName: "share"
                width: parent.width
                height: 300
                centred: false
                inputMaxHeight: 300
                placeholder: "一首歌、一本书，或者一段故事"
                showCharacterLimit: 100
            }
        }
        CheckBox { objectName: "consent"; text: "同意工作人员通过我的手机号联系我" }
        PrimaryButton { objectName: "applyFor"; width: parent.width; text: "提交申请"; disabledOpacity: 1 }
    }
}
