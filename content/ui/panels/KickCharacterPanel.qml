import QtQuick
import Engine
import Kit

Panel {
    type: "KickCharacterPanel"

    Dialog {
        icon: "tent"
        title: "请TA离开帐篷？"

        Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: "TA会回到广场上"; color: Theme.secondary; font.pixelSize: Theme.caption }
        Row {
            width: parent.width
            spacing: 2 * Theme.gap

            SecondaryButton { objectName: "closeBut"; width: (parent.width - parent.spacing) / 2; text: "取消" }
            PrimaryButton { objectName: "confirmBut"; width: (parent.width - parent.spacing) / 2; text: "请离开"; color: Theme.danger }
        }
    }
}
