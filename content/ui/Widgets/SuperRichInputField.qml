import QtQuick
import Engine
import Kit

// Its `limit` is 9 more than the one it shows.
TextArea {
    height: 102
    fontSize: 39
    verticalPadding: 12
    rightPadding: 96
    centred: true

    Logic { type: "SuperRichInputField" }
    RemainText {}
    PrimaryButton {
        objectName: "CopyBut"
        Rect.anchors: "0,0,0x0"
        Rect.pivot: "0,0"
        width: 192
        height: 96
        text: "粘贴"
        fontSize: Theme.caption
        color: Theme.ink
    }
}
