import QtQuick
import Engine
import Kit
import Widgets

Panel {
    type: "ConfirmNamePanel"

    Touchable { anchors.fill: parent }
    AvatarStage { id: stage; title: "给自己取个名字"; hint: "左右滑动，转一转看看" }
    Card {
        y: stage.stageHeight
        width: parent.width
        height: parent.height - y + Theme.radius

        Column {
            x: Theme.margin * 2
            y: 2 * Theme.margin
            width: parent.width - 2 * x
            spacing: 2 * Theme.gap

            Label { text: "小镇上的大家会这样称呼你"; color: Theme.secondary; font.pixelSize: Theme.caption }
            // As many as a rename on the profile takes.
            Field { objectName: "playerName"; width: parent.width; placeholder: "中文或英文，最多8个字"; limit: 8 }
        }
        PrimaryButton {
            objectName: "confirmBtn"
            x: Theme.margin * 2
            y: parent.height - Theme.radius - height - 2 * Theme.margin
            width: parent.width - 2 * x
            text: "入住小镇"
        }
    }
}
