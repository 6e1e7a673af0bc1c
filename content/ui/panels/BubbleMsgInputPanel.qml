import QtQuick
import Engine
import Kit

// The bar for saying a line aloud, at the bottom or on the keyboard. The rest of the screen is the tap outside it.
// Its layer lies under the HUD's buttons, which stay in reach; there it is drawn over the bars that share the foot of
// the screen with it, whichever of them opened later.
Panel {
    type: "BubbleMsgInputPanel"
    uiType: "ChatPanel"
    z: 1

    Touchable { objectName: "globalCloseBut"; anchors.fill: parent }

    Card {
        objectName: "rootTrans"
        Rect.anchors: "0,0,1x0"
        Rect.pivot: "0.5,0"
        height: 264
        radius: 0

        Field {
            objectName: "superInputField"
            anchors { left: parent.left; right: send.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.margin; rightMargin: Theme.gap }
            placeholder: "说点什么吧"
            limit: 30
        }
        PrimaryButton {
            id: send
            objectName: "sendMsgBut"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.margin }
            width: 230
            text: "发送"
        }
    }
}
