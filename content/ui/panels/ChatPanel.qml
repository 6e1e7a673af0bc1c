import QtQuick
import Engine
import Kit
import Widgets

// The team room's overlay: the members' portraits with the microphone and chat buttons at the bottom, and the chat
// bar above them. The bar's lines are copies of the two row templates, the portraits copies of the portrait.
Item {
    id: overlay

    component BarButton: Touchable {
        property alias icon: picture.name
        property alias color: disc.color

        width: 84
        height: 84

        Rectangle {
            id: disc
            anchors.fill: parent
            radius: width / 2
            color: Theme.primary
            scale: parent.pressed ? 0.88 : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressMilliseconds } }

            Icon { id: picture; anchors.centerIn: parent; width: parent.width * 0.6; tint: Theme.card }
        }
    }

    // One member: the head in its speaking ring, the name below it.
    property Component memberPortraitInfo: Item {
        width: 120
        height: 120

        Logic { type: "MemberPortraitInfo" }
        Rectangle {
            objectName: "voiceOpenBg"
            anchors { fill: parent; margins: -9 }
            radius: width / 2
            color: "transparent"
            border { width: 9; color: Theme.online }
        }
        Touchable {
            objectName: "profileBut"
            anchors.fill: parent

            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.page }
            Picture { objectName: "profile"; anchors { fill: parent; margins: 4 } radius: width / 2 }
        }
        Label {
            objectName: "memberName"
            Rect.anchors: "0.5,0,0x0"
            Rect.pivot: "0.5,1"
            width: 170
            height: 42
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: Theme.ink
            font { pixelSize: 30; bold: true }
        }
    }

    // Another member's line, on the left.
    property Component characterChatMsg: Item {
        width: msgMount.width
        height: 180

        Logic { type: "MsgInfo" }
        Picture { objectName: "memberProfile"; x: Theme.margin; y: 12; width: 96; height: 96; radius: width / 2 }
        PlayerNameItem { objectName: "playerName"; x: 180; y: 6; height: 48; fontSize: 30; color: Theme.secondary; limitDis: 480 }
        Rectangle {
            objectName: "msgInfoBarRT"
            x: 180
            y: 60
            width: Math.min(leftText.implicitWidth, 660) + 2 * Theme.gap
            height: leftText.implicitHeight + 2 * 18
            radius: 36
            color: Theme.page

            Label {
                id: leftText
                objectName: "msgInfoText"
                x: Theme.gap
                y: 18
                width: Math.min(implicitWidth, 660)
                wrapMode: Text.Wrap
                font.pixelSize: 39
            }
        }
    }

    // The user's own line, on the right.
    property Component playerChatMsg: Item {
        width: msgMount.width
        height: 180

        Logic { type: "MsgInfo" }
        Picture { objectName: "memberProfile"; x: parent.width - Theme.margin - width; y: 12; width: 96; height: 96; radius: width / 2 }
        PlayerNameItem {
            objectName: "playerName"
            x: parent.width - 180 - width
            y: 6
            height: 48
            fontSize: 30
            color: Theme.secondary
            limitDis: 480
        }
        Rectangle {
            objectName: "msgInfoBarRT"
            x: parent.width - 180 - width
            y: 60
            width: Math.min(rightText.implicitWidth, 660) + 2 * Theme.gap
            height: rightText.implicitHeight + 2 * 18
            radius: 36
            color: Theme.primary

            Label {
                id: rightText
                objectName: "msgInfoText"
                x: Theme.gap
                y: 18
                width: Math.min(implicitWidth, 660)
                wrapMode: Text.Wrap
                color: Theme.card
                font.pixelSize: 39
            }
        }
    }

    // A member's card, and the bar that applies to become friends or answers an application, over the member bar.
    property Component memberInfoPanelObj: MemberInfoCard { Rect.pivot: "0.5,0" }
    property Component friendActionPanelObj: FriendActionBar { Rect.pivot: "0.5,0" }

    Rect.anchors: "0,0,1x1"

    Logic {
        type: "ChatPanel"
        property string voiceCloseSprite: "mic_off"
        property string voiceOpenSprite: "mic"
        property string voiceLoadingSprite: "mic_wait"
    }

    Item {
        objectName: "memberBar"
        Rect.anchors: "0,0,1x0"
        Rect.pivot: "0.5,0"
        Rect.position: "0,48"
        height: 192

        Rectangle {
            objectName: "memberBarBg"
            Rect.anchors: "0.5,0.5,0x0"
            width: 861
            height: 192
            radius: height / 2
            color: "#E6FFFFFF"
        }
        Row {
            objectName: "memberPortraitPool"
            Rect.anchors: "0,0.5,0x0"
            Rect.pivot: "0,0.5"
            Rect.position: "246,12"
            height: 150
            spacing: 78
        }
        BarButton {
            objectName: "voiceButton"
            Rect.anchors: "1,0.5,0x0"
            Rect.position: "-360,0"
            icon: "mic_wait"
        }
        BarButton {
            objectName: "chatButton"
            Rect.anchors: "1,0.5,0x0"
            Rect.position: "-234,0"
            icon: "bubble"

            Rectangle {
                objectName: "msgPrompt"
                anchors { right: parent.right; top: parent.top }
                width: 27
                height: width
                radius: width / 2
                color: Theme.danger
                border { width: 4; color: Theme.card }
                visible: false
            }
        }
    }

    Item {
        objectName: "memberInfoMountPoint"
        Rect.anchors: "0.5,0,0x0"
        Rect.pivot: "0.5,0"
        Rect.position: "0,264"
        width: 900
        height: 420
    }

    Card {
        objectName: "chatMsgBar"
        Rect.anchors: "0,0,1x0"
        Rect.pivot: "0.5,0"
        Rect.position: "0,402"
        height: 1037
        visible: false

        Item {
            objectName: "msgView"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 96 }
            height: 1037 - 51 - Theme.buttonHeight
            clip: true

            Label {
                objectName: "msgNoneBg"
                anchors.centerIn: parent
                text: "还没有人说话"
                color: Theme.secondary
                font.pixelSize: Theme.caption
            }
            ScrollArea {
                objectName: "scrollRect"
                anchors.fill: parent
                content: msgMount

                Column { id: msgMount; objectName: "msgMountPoint"; width: overlay.width; spacing: 12 }
            }
        }
        CloseButton { objectName: "closeChatMsgBut"; anchors { right: parent.right; top: parent.top; margins: 6 } }
        Field {
            objectName: "inputField"
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.margin; bottomMargin: 36 }
            width: 830
            placeholder: "说点什么吧"
        }
        PrimaryButton {
            objectName: "sendButton"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.margin; bottomMargin: 36 }
            width: 230
            text: "发送"
            visible: false
        }
    }
}
