import QtQuick
import Engine
import Kit

// What floats over the avatars: their name labels, and the own avatar's buttons. Only the buttons take touches.
Panel {
    // A round button with its caption under it.
    component HeadButton: Touchable {
        id: button

        property alias icon: picture.name
        property alias caption: caption.text

        width: 132
        height: 168

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: 108
            height: width
            radius: width / 2
            color: Theme.primarySoft
            scale: button.pressed ? 0.88 : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressMilliseconds } }

            Icon { id: picture; anchors.centerIn: parent; width: 60; tint: Theme.primary }
        }
        Label {
            id: caption
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            font.pixelSize: 32
            color: Theme.ink
        }
    }

    property Component userNameText: Item {
        Logic { type: "CharacterNameUI" }

        property Component stateIconItem: Item {
            property string icon: "moon"

            width: 46
            height: width

            Icon { x: 3; y: 3; width: parent.width; name: parent.icon; tint: "#66000000" }
            Icon { width: parent.width; name: parent.icon; tint: parent.icon === "star" ? "#FF9F1C" : Theme.primary }
        }

        WorldLabel {
            objectName: "nameText"
            // Below the label's bottom, so that the name clears the hair and hats over the point it is put at.
            Rect.pivot: "0.5,-0.6"
            font.pixelSize: 40
            outlineColor: Theme.card
            // Drawn before every name, so that a crowd's names take a few draws.
            outlineParent: nameOutlines

            // Placed by bindings on sizes, not by anchors, which would follow every move of the label.
            Row {
                objectName: "stateIcons"
                x: parent.width + 6
                y: (parent.height - height) / 2
                spacing: 4
            }
        }
    }

    // The mood over an avatar: its emoji, and its text once tapped. Code places its bottom centre. Most avatars never
    // show one, so code makes its parts only when it first has a mood to show.
    property Component moodBubble: Item {
        id: mood

        Logic { type: "MoodBubbleUI"; property real upliftDis: 2.0 }

        // Set by code: the text opens towards the middle of the screen.
        property bool onRight: false

        property Component parts: Item {
            anchors.fill: parent

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 100 - width / 2
                width: 28
                height: width
                rotation: 45
                color: Theme.card
            }
            Touchable {
                objectName: "bubbleBut"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 110

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.card
                    border { width: 2; color: Theme.line }
                    scale: parent.pressed ? 0.92 : 1
                    Behavior on scale { NumberAnimation { duration: Theme.pressMilliseconds } }
                }
                Picture { objectName: "moodImage"; anchors.centerIn: parent; width: 80; height: 80 }
            }
            Touchable {
                objectName: "featureBut"
                anchors { left: parent.right; leftMargin: -30; top: parent.top; topMargin: -12 }
                width: 60
                height: 60

                Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.primary; border { width: 4; color: Theme.card } }
                Icon { anchors.centerIn: parent; width: 32; name: "edit"; tint: Theme.card }
            }
            Item {
                objectName: "bubbleInfo"
                anchors { left: mood.onRight ? undefined : parent.left; right: mood.onRight ? parent.right : undefined; bottom: parent.top; bottomMargin: 12 }
                width: moodText.width + 2 * 36
                height: moodText.height + 2 * 20

                Rectangle { anchors.fill: parent; radius: Math.min(height / 2, 42); color: "#E62B2D42" }
                Label {
                    id: moodText
                    objectName: "moodMsg"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, 640)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.card
                    font.pixelSize: 38
                }
            }
        }

        // Below the bubble's bottom, so that it clears the name under it.
        Rect.pivot: "0.5,-0.6"
        width: 116
        height: 130
    }

    // A stack of chat bubbles, the newest at the bottom. Code places its bottom centre.
    property Component bubbleMsgPanel: Item {
        property Component bubbleMsgObj: Item {
            Logic { type: "BubbleMsgInfo"; property real destroyTimer: 3 }

            Rect.anchors: "0.5,1,0x0"
            Rect.pivot: "0.5,0"
            width: words.width + 2 * 36
            height: words.height + 2 * 18 + 18

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 18 - width / 2 - 2
                width: 30
                height: width
                rotation: 45
                color: Theme.card
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; bottomMargin: 18 }
                radius: Math.min(height / 2, 42)
                color: Theme.card
                border { width: 2; color: Theme.line }
            }
            Label {
                id: words
                objectName: "infoText"
                x: 36
                y: 18
                width: Math.min(implicitWidth, 600)
                wrapMode: Text.Wrap
                font.pixelSize: 38
            }
        }

        Logic {
            type: "BubbleMsgRootUI"
            property real d_UpliftDis: 2.5
            property real u_UpliftDis: 3.8
            property real infoHeightSpacing: 24
        }

        // The bubbles stand on its top, clear of the name under its point.
        Rect.pivot: "0.5,0"
        width: 2
        height: 30
    }

    property Component playerHeadFeatureBut: Item {
        Logic {
            type: "PlayerHeadFeatureUI"
            property real upliftDis: 1.75
            property string openBannedSpr: "moon"
            property string closeBannedSpr: "moon_line"
        }

        Item {
            objectName: "butsPanel"
            // Below the arrow's tip, so that the tip clears the hair and hats over the point it is put at.
            Rect.pivot: "0.5,-0.2"
            width: sets.width + 2 * Theme.gap
            height: sets.height + 2 * Theme.gap + 30

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 30 - width / 2
                width: 44
                height: width
                rotation: 45
                color: Theme.card
            }
            Card {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: parent.height - 30
            }
            Item {
                id: sets
                x: Theme.gap
                y: Theme.gap
                width: home.visible ? home.width : game.width
                height: 168

                Row {
                    id: home
                    objectName: "userInHomeButtons"

                    HeadButton { objectName: "userSettingButton"; icon: "gear"; caption: "设置" }
                    HeadButton { objectName: "userMoodButton"; icon: "smile"; caption: "心情" }
                    HeadButton { objectName: "userInfoButton"; icon: "person"; caption: "资料" }
                    HeadButton { objectName: "bannedBtn"; icon: "moon_line"; caption: "勿扰" }
                }
                Row {
                    id: game
                    objectName: "userInGameButtons"

                    HeadButton { objectName: "userSettingButton"; icon: "gear"; caption: "设置" }
                    HeadButton { objectName: "userMoodButton"; icon: "smile"; caption: "心情" }
                    HeadButton { objectName: "userInfoButton"; icon: "person"; caption: "资料" }
                    HeadButton { objectName: "userHomeButton"; icon: "home"; caption: "回家" }
                    HeadButton { objectName: "bannedBtn"; icon: "moon_line"; caption: "勿扰" }
                }
            }
        }
    }

    type: "PlayerHeadUI"
    uiType: "Special"

    // Clipped, which lets the names under each be drawn together: what a draw can hold must be only moved, not
    // scaled, within the nearest clip.
    Item { id: nameOutlines; objectName: "nameOutlines"; anchors.fill: parent; clip: true }
    Item { objectName: "userNameRoot"; anchors.fill: parent; clip: true }
    Item { objectName: "moodBubbleRoot"; anchors.fill: parent }
    Item { objectName: "bubbleMsgRoot"; anchors.fill: parent }
    Item { objectName: "featureButRoot"; anchors.fill: parent }
}
