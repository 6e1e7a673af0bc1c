import QtQuick
import Engine
import Kit

// Over the foot of the world, on the stage: go on the microphone, or off it. The world around stays free.
Panel {
    type: "PublicMicApplyPanel"

    Card {
        objectName: "card"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.overJoystick }
        height: column.implicitHeight

        Column {
            id: column
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.margin
            bottomPadding: Theme.margin
            spacing: 2 * Theme.gap

            Row {
                width: parent.width
                spacing: Theme.gap

                Rectangle {
                    width: 144
                    height: width
                    radius: width / 2
                    color: Theme.primarySoft

                    Icon { anchors.centerIn: parent; name: "mic"; width: 84; tint: Theme.primary }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 144 - Theme.touchTarget - 2 * Theme.gap
                    spacing: Theme.gap / 2

                    Label { id: question; objectName: "_showText"; width: parent.width; font { pixelSize: Theme.title; bold: true } }
                    // What the answer means: going up, or stepping down.
                    Label {
                        width: parent.width
                        text: question.text === "下麦？" ? "下麦后，台下就听不到你了" : "台上的人说话，附近的人都听得到"
                        color: Theme.secondary
                        font.pixelSize: Theme.caption
                    }
                }
                CloseButton { objectName: "_closeBtn01"; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                width: parent.width
                spacing: Theme.gap

                SecondaryButton { objectName: "_closeBtn02"; width: (parent.width - Theme.gap) / 2; text: "取消" }
                PrimaryButton { objectName: "_yesBtn"; width: (parent.width - Theme.gap) / 2; text: "确定" }
            }
        }
    }
}
