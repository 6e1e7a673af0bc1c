import QtQuick
import Engine
import Kit

Item {
    Rect.anchors: "0,1,0x0"

    Logic { type: "CommentLoadingCard" }
    Label {
        objectName: "Text"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        color: Theme.secondary
        font.pixelSize: Theme.caption
    }
}
