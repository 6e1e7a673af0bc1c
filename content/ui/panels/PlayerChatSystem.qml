import QtQuick
import Engine
import Kit

// Hosts the chat of the team room, which it puts over the world while the user is in one.
Panel {
    type: "PlayerChatSystem"
}
