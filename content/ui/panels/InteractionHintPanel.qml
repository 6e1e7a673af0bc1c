import QtQuick
import Engine
import Kit

// A short question over the dimmed world, with yes and two ways out: the cross and the world around the card.
Panel {
    type: "InteractionHintPanel"

    Dimmer { objectName: "closeBtn02" }
    Card {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 420 }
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

                Label {
                    objectName: "showText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Theme.touchTarget - Theme.gap
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    font { pixelSize: Theme.title; bold: true }
                }
                CloseButton { objectName: "closeBtn01"; anchors.verticalCenter: parent.verticalCenter }
            }
            PrimaryButton { objectName: "yesBtn"; width: parent.width; text: "好的" }
        }
    }
}
