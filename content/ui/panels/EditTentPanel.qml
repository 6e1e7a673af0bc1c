import QtQuick
import Engine
import Kit

Panel {
    type: "EditTentPanel"

    Dimmer { objectName: "closeBut" }
    Sheet {
        objectName: "panelRoot"
        bottomPadding: 2 * Theme.margin

        Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "帐篷设置"; font { pixelSize: Theme.title; bold: true } }
        Item { width: 1; height: Theme.gap }
        SecondaryButton { objectName: "editTentNameBut"; width: parent.width; text: "修改帐篷名称" }
        SecondaryButton { objectName: "endTentRentBut"; width: parent.width; text: "结束租用"; textColor: Theme.danger }
        QuietButton { objectName: "cancelBut"; width: parent.width; text: "取消" }
    }
}
