import QtQuick
import Engine
import Kit

// A member's card with, under it, the application to become friends or the answer to one.
Column {
    property Component memberCard: MemberInfoCard {}

    width: 900
    spacing: Theme.gap

    Logic { type: "FriendActionPanel" }
    Item { objectName: "mount"; width: parent.width; height: 420 }
    Card {
        objectName: "addRow"
        width: parent.width
        height: Theme.buttonHeight + 2 * Theme.gap

        Label {
            objectName: "addDescribe"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            text: "向TA发送好友申请"
        }
        PrimaryButton {
            objectName: "sendApply"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 264
            height: Theme.touchTarget
            text: "加好友"
        }
    }
    Card {
        objectName: "applyRow"
        width: parent.width
        height: Theme.buttonHeight + 2 * Theme.gap

        Label { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; text: "想和你成为好友" }
        Row {
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            SecondaryButton { objectName: "neglectApply"; width: 216; height: Theme.touchTarget; text: "忽略" }
            PrimaryButton { objectName: "agreeApply"; width: 216; height: Theme.touchTarget; text: "同意" }
        }
    }
}
