import QtQuick
import Engine

// Holds every panel. It lies above whatever UI a scene brings.
Item {
    property Component panelLayer: Item {}

    objectName: "UIRoot"
    anchors.fill: parent
    z: 1

    Logic { type: "UIRoot" }
    Item { objectName: "specialCanvas"; anchors.fill: parent }
    Item { objectName: "panelCanvas"; anchors.fill: parent }
}
