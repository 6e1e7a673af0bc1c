import QtQuick
import Engine

// Holds the screens of script code, in layers of their own. It lies under the panels of the client, so that toasts
// and dialogs stay in front.
Item {
    property Component panelLayer: Item {}

    objectName: "ScriptUIRoot"
    anchors.fill: parent
    z: 0.5

    Logic { type: "ScriptUIManager" }
    Item { objectName: "specialCanvas"; anchors.fill: parent }
    Item { objectName: "panelCanvas"; anchors.fill: parent }
}
