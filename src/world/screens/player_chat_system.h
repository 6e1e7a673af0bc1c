#pragma once

#include "framework/ui/ui_base.h"
#include "world/components/player_room_com.h"

namespace vantoro {

class TeamChatScreen;

/// Hosts the chat screen of the team room: each fixed step it opens, feeds or closes it as the own avatar's room
/// comes and goes. It shows nothing of its own. Opened with the other panels of a space. Main thread.
class PlayerChatSystem final : public UIBase {
public:
    /// The chat screen's template.
    static constexpr char CHAT_PANEL_TEMPLATE[] = "ui/panels/ChatPanel.qml";

    /// The message bar's height above the keyboard, in design units.
    static float GetKeyboardHeight();

private:
    void OnHide() override;
    void FixedUpdate() override;

    void OpenChatPanel();
    void CloseChatPanel();
    void DestroyChatPanel();
    void OnAddMsg(const PlayerRoomCom::RoomMessage& message);
    void AddMsg(const PlayerRoomCom::RoomMessage& message);
    void MsgBarOpenEvent();
    void SetChatMsgBarHeight();

    TeamChatScreen* chatPanel = nullptr;
    Ref<SceneObject> chatPanelObj;
    bool isOpenChatPanel = false;
    /// The own avatar's, as last seen with a room.
    Ref<PlayerRoomCom> characterRoomCom;
    bool _noTemplateTold = false;
};

}  // namespace vantoro
