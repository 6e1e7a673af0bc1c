import QtQuick
import Engine
import Kit

// Hosts the chat of the team room, which it puts over the world while the user is in one. Its bar lies at the foot of
// the screen with the HUD's other bars, under the bubble bar and under every ordinary screen.
Panel {
    type: "PlayerChatSystem"
    uiType: "ChatPanel"
}
