import QtQuick
import Engine

// A card that rises from the bottom edge; its anchored y is 0 when it is fully shown. Its children stand in a column
// and give it its height.
Card {
    default property alias contents: column.data
    property alias spacing: column.spacing
    property alias topPadding: column.topPadding
    property alias bottomPadding: column.bottomPadding
    // How much of its foot stays below the screen's edge.
    property real sunk: 0

    Rect.anchors: "0,0,1x0"
    Rect.pivot: Qt.point(0.5, height > 0 ? sunk / height : 0)
    implicitHeight: column.implicitHeight

    // Squares off the lower corners.
    Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: parent.radius; color: parent.color }
    Column {
        id: column
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        topPadding: Theme.margin
        bottomPadding: Theme.margin
        spacing: Theme.gap
    }
}
