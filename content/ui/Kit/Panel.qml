import QtQuick
import Engine

// The root of a screen's template. It lets touches through wherever its children do not take them.
Item {
    // The screen's class, and the layer it is drawn in.
    property alias type: logic.type
    property alias uiType: logic.uiType
    property alias describe: logic.describe

    objectName: type
    Rect.anchors: "0,0,1x1"

    Logic {
        id: logic
        property string uiType: "Panel"
        property string describe
    }
}
