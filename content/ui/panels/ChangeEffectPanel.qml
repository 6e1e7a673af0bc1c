import QtQuick
import Engine
import Kit

// The developers' tuning of the heart effect, and the switch of free move.
Panel {
    type: "ChangeEffectPanel"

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
        Label { text: "爱心特效"; font { pixelSize: Theme.title; bold: true } }
        Tuning { caption: "最短存在时间"; item: "minLifeTimeInput" }
        Tuning { caption: "最长存在时间"; item: "maxLifeTimeInput" }
        Tuning { caption: "速度"; item: "speedInput" }
        Tuning { caption: "最小尺寸"; item: "minSizeInput" }
        Tuning { caption: "最大尺寸"; item: "maxSizeInput" }
        Tuning { caption: "每秒数量"; item: "rateOverTimeInput" }
        CheckBox { objectName: "freeMoveToggle"; text: "自由行走" }
        PrimaryButton { objectName: "saveBtn"; width: parent.width; text: "保存" }
        QuietButton { objectName: "closeBtn"; width: parent.width; text: "关闭" }
    }
}
