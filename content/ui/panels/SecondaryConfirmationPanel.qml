import QtQuick
import Engine
import Kit

Panel {
    id: panel

    property bool hasMessage: false

    type: "SecondaryConfirmationPanel"

    Dimmer { objectName: "outside" }
    Sheet {
        objectName: "sheet"
        topPadding: panel.hasMessage ? 48 : 0
        bottomPadding: panel.hasMessage ? 420 : 384
        sunk: 348
        spacing: 0

        Label {
            objectName: "message"
            visible: panel.hasMessage
            width: parent.width
            bottomPadding: 48
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: Theme.secondary
        }
        Rectangle { visible: panel.hasMessage; width: parent.width; height: 3; color: Theme.line }
        Column {
            width: parent.width
            topPadding: panel.hasMessage ? 48 : Theme.margin
            spacing: Theme.gap

            PrimaryButton { objectName: "confirm"; width: parent.width; color: Theme.danger }
            QuietButton { objectName: "close"; width: parent.width; text: "取消" }
        }
    }
}
