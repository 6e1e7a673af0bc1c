import QtQuick
import Engine
import Kit

Panel {
    // It fills the screen, so that a dialog under it cannot be tapped.
    property Component dialog: Touchable {
        id: item

        property bool tips: false

        anchors.fill: parent

        Logic { type: "ConfirmItem" }
        Card {
            objectName: "box"
            anchors.centerIn: parent
            width: 840
            height: column.height

            Column {
                id: column
                x: item.tips ? 72 : 0
                width: parent.width - 2 * x
                topPadding: 84
                bottomPadding: Theme.margin
                spacing: Theme.margin

                ScrollArea {
                    width: parent.width
                    height: Math.min(title.height, 1400)
                    enabled: title.height > height
                    content: title

                    Label {
                        id: title
                        objectName: "title"
                        width: parent.width
                        leftPadding: item.tips ? 0 : Theme.margin
                        rightPadding: leftPadding
                        wrapMode: Text.Wrap
                        horizontalAlignment: item.tips && lineCount > 1 ? Text.AlignLeft : Text.AlignHCenter
                        font { bold: !item.tips; pixelSize: item.tips ? 42 : 48 }
                        lineHeight: item.tips ? 1.3 : 1
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 2 * Theme.gap

                    SecondaryButton { objectName: "cancel"; text: "取消"; width: 324; height: Theme.touchTarget; disabledOpacity: 1 }
                    PrimaryButton { objectName: "confirm"; text: "确定"; width: 324; height: Theme.touchTarget; disabledOpacity: 1 }
                    PrimaryButton {
                        objectName: "single"
                        text: item.tips ? "我知道了" : "确定"
                        width: item.tips ? 276 : 192
                        height: 114
                        disabledOpacity: 1
                    }
                }
            }
        }
    }

    type: "ConfirmPanel"
    uiType: "PopUp"

    Dimmer { objectName: "dimmer"; visible: false }
}
