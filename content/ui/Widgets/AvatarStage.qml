import QtQuick
import Engine
import Kit

// The top of the avatar screens: the model's backdrop with a soft spotlight, the way back, a title, and the window on
// the model camera. The rest of a screen lies on the card below it.
Item {
    property alias title: caption.text
    property alias hint: hintLabel.text
    // Where the card that follows begins.
    readonly property real stageHeight: 1560

    anchors.fill: parent

    Rectangle {
        objectName: "playerShowBg"
        width: parent.width
        height: parent.stageHeight + Theme.radius
        color: Theme.page

        Rectangle {
            x: (parent.width - width) / 2
            y: 1240
            width: 720
            height: 200
            radius: height / 2
            color: "#FFFFFF"
            opacity: 0.55
        }
        Repeater {
            model: [[120, 380, 46], [960, 300, 30], [210, 1080, 24], [930, 980, 40]]
            Rectangle {
                x: modelData[0]
                y: modelData[1]
                width: modelData[2]
                height: width
                radius: width / 2
                color: "#FFFFFF"
                opacity: 0.6
            }
        }
    }
    Item {
        objectName: "preview"
        y: 300
        width: parent.width
        height: 1400
    }
    IconButton {
        objectName: "returnBtn"
        x: Theme.margin - Theme.gap
        y: 132
        icon: "back"
        color: "#B3FFFFFF"
    }
    Label {
        id: caption
        objectName: "title"
        y: 132
        height: Theme.touchTarget
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Theme.title; bold: true }
    }
    Label {
        id: hintLabel
        y: parent.stageHeight - 100
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.secondary
        font.pixelSize: Theme.caption
    }
}
