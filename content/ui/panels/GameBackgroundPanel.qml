import QtQuick
import Engine
import Kit

// The developers' tuning of movement, animation, camera and gestures.
Panel {
    type: "GameBackgroundPanel"

    component Tuning: Row {
        property alias caption: caption.text
        property alias item: input.objectName

        width: parent.width
        spacing: Theme.gap

        Label { id: caption; width: 420; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Theme.caption; color: Theme.secondary }
        Field { id: input; width: parent.width - 420 - Theme.gap; inputMethodHints: Qt.ImhFormattedNumbersOnly }
    }

    Dimmer {}
    Sheet {
        Label { text: "移动与镜头"; font { pixelSize: Theme.title; bold: true } }
        Tuning { caption: "移动速度"; item: "moveSpeed" }
        Tuning { caption: "旋转速度"; item: "rotationSpeed" }
        Tuning { caption: "待机动画速度"; item: "aniIdleSpeed" }
        Tuning { caption: "走路动画速度"; item: "aniWalkSpeed" }
        Tuning { caption: "镜头距离"; item: "cameraToTargetDistance" }
        Tuning { caption: "镜头高度"; item: "cameraToTargetHeight" }
        Tuning { caption: "最小转圈半径"; item: "minDis" }
        Tuning { caption: "最大转圈半径"; item: "maxDis" }
        Label {
            objectName: "logText"
            width: parent.width
            wrapMode: Text.Wrap
            font.pixelSize: Theme.caption
            color: Theme.secondary
        }
        PrimaryButton { objectName: "confirmBut"; width: parent.width; text: "应用" }
        QuietButton { objectName: "closeBut"; width: parent.width; text: "关闭" }
    }
}
