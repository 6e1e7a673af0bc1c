import QtQuick
import Engine
import Kit

// A friend's home, with who is in it now.
PlaceCard {
    behaviour: "SenceOnlineCardBig"
    rightRoom: 72

    Icon {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        name: "chevron"
        width: 54
        tint: Theme.ink
        opacity: 0.5
    }
}
