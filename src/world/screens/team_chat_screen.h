#pragma once

#include <string>

#include "engine/core/signal.h"
#include "world/components/player_room_com.h"

namespace vantoro {

/// What the host of a team room's chat asks of the chat screen: the members with their speaking rings, the voice
/// state of the room's channel, and the message bar. The screen's template carries a behaviour that implements it.
class TeamChatScreen {
public:
    virtual ~TeamChatScreen() = default;

    virtual void OnInit() = 0;
    /// The member bar shows, the message bar is closed and the unread prompt hidden.
    virtual void OnOpen() = 0;
    /// Everything is hidden, and every portrait and line removed.
    virtual void OnClose() = 0;
    /// Unhooks it and destroys the screen.
    virtual void OnDestroy() = 0;
    /// Drops the portraits of those gone and adds the new ones, in the pool's order.
    virtual void OnUpdateMemberList(const PlayerRoomCom& roomCom) = 0;
    virtual void OnVoiceStatusUpdate(PlayerRoomCom::VoiceRoomState voiceState) = 0;
    virtual void SetMemberVoiceState(const std::string& uid, bool isOpen) = 0;
    /// In design units, never below the bar's lowest place.
    virtual void SetChatMsgBarHeight(float height) = 0;
    virtual void SetMsgPromptState(bool show) = 0;
    virtual bool MsgBarIsOpen() const = 0;
    virtual void AddMessageInfo(bool isLeft, const std::string& name, int modelId, const std::string& text) = 0;

    /// The user has opened the message bar.
    Signal<> MsgBarOpenEvent;
};

}  // namespace vantoro
