import QtQuick
import Engine

// A row's root gives itself a height; the list gives it its width.
ScrollArea {
    property alias row: logic.row
    property alias isReverseDirection: logic.isReverseDirection

    content: rows
    // Room for the card at the head.
    startMargin: 96

    Logic {
        id: logic
        type: "RecyclingScrollList"
        property Component row
        property bool isReverseDirection: false
    }
    Item { id: rows; width: parent.width }
}
