import QtQuick
import Engine
import Kit

Panel {
    property Component entry: SecondaryButton {
        width: parent.width

        Logic { type: "TabControlItem" }
    }

    type: "TabControlPanel"

    Dimmer { objectName: "outside" }
    Sheet {
        objectName: "sheet"

        Column { objectName: "entries"; width: parent.width; spacing: Theme.gap }
        QuietButton { objectName: "close"; width: parent.width; text: "取消" }
    }
}
