import QtQuick
import Engine
import Kit
import Widgets

Panel {
    // One gender's tab: a filled pill while chosen, a quiet one to tap otherwise.
    component GenderTab: Item {
        property string text

        width: 300
        height: Theme.touchTarget

        Logic { type: "ChoicePlayerModelTab" }
        Rectangle {
            objectName: "SelectedBtn"
            anchors.fill: parent
            radius: height / 2
            color: Theme.primary

            Label { anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; text: parent.parent.text; color: Theme.card; font.bold: true }
        }
        Touchable {
            id: tap
            objectName: "UnSelectedBtn"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.page
                scale: tap.pressed ? Theme.pressedScale : 1

                Label { anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; text: tap.parent.text; color: Theme.secondary }
            }
        }
    }

    property Component portrait: AvatarWidget { width: 240 }

    type: "ChoicePlayerModelPanel"

    Touchable { anchors.fill: parent }
    AvatarStage { id: stage; hint: "左右滑动，转一转看看" }
    Card {
        y: stage.stageHeight
        width: parent.width
        height: parent.height - y + Theme.radius

        Row {
            id: tabs
            y: 3 * Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            GenderTab { objectName: "GirlBtn"; text: "女生" }
            GenderTab { objectName: "BoyBtn"; text: "男生" }
        }
        Row {
            objectName: "playerChoiceBoyPlane"
            y: tabs.y + tabs.height + 2 * Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2 * Theme.gap
        }
        PrimaryButton {
            objectName: "confirmPlayerModel"
            x: Theme.margin * 2
            y: parent.height - Theme.radius - height - 2 * Theme.margin
            width: parent.width - 2 * x
            text: "就选TA了"
        }
    }
}
