/*
 * Looks up the own avatar's room each fixed step and opens, updates or closes the chat screen to
 * match. The screen is loaded at the first opening and kept when the room closes; only OnHide
 * takes it down. New messages come through a callback set on the room: an open message bar gets
 * them at once, a closed one only turns on the prompt, and opening the bar writes the room's queue
 * into it.
 */
#include "world/screens/player_chat_system.h"

#include "engine/io/built_in.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "session/account/account_manager.h"
#include "world/screens/team_chat_screen.h"

namespace vantoro {

float PlayerChatSystem::GetKeyboardHeight() {
    return Vantoro::Init().KeyBoardHeight;
}

void PlayerChatSystem::OnHide() {
    UIBase::OnHide();
    DestroyChatPanel();
}

void PlayerChatSystem::FixedUpdate() {
    const auto* world = Vantoro::Init().EcsWorld.Get();
    auto* player = world ? world->GetEntityByNetID(AccountManager::Instance().Uid()) : nullptr;
    auto* room = player ? player->GetComponent<PlayerRoomCom>() : nullptr;
    // A missing world, avatar or room component counts the same as a room without members.
    if (!room || room->TeamRoomMemberPool.empty()) {
        if (isOpenChatPanel) CloseChatPanel();
        return;
    }
    // Has to be set before OpenChatPanel, which hooks the message callback to it.
    characterRoomCom = room;
    if (!isOpenChatPanel) OpenChatPanel();
    // Opening can succeed without a panel, when the template or its TeamChatScreen is missing.
    if (!chatPanel) return;
    chatPanel->OnUpdateMemberList(*room);
    chatPanel->OnVoiceStatusUpdate(room->teamVoiceRoomState);
    for (const auto& member : room->TeamRoomMemberPool) {
        chatPanel->SetMemberVoiceState(member.Uid, member.MemberState == PlayerRoomCom::MemberVoiceState::Talking);
    }
    SetChatMsgBarHeight();
}

void PlayerChatSystem::OpenChatPanel() {
    if (!chatPanel) {
        // The screen comes with its own content; until there is one, a room is only heard.
        if (!builtin::Read(CHAT_PANEL_TEMPLATE)) {
            // exchange returns the old flag while setting it, so the message is logged once per
            // system.
            if (!std::exchange(_noTemplateTold, true)) VantoLog::Debug("没有聊天界面");
            // Marked open even without a panel, or the next fixed step would try again; the next
            // attempt comes after the room has closed.
            isOpenChatPanel = true;
            return;
        }
        chatPanelObj = TemplateLoad::Instance().Load(CHAT_PANEL_TEMPLATE, &Object());
        chatPanel = chatPanelObj ? chatPanelObj->GetComponentInChildren<TeamChatScreen>() : nullptr;
        if (!chatPanel) {
            VantoLog::error("聊天界面缺少 TeamChatScreen");
            isOpenChatPanel = true;
            return;
        }
        chatPanel->OnInit();
        characterRoomCom->_onAddTeamMsg = {this, &PlayerChatSystem::OnAddMsg};
        chatPanel->MsgBarOpenEvent.Add(this, &PlayerChatSystem::MsgBarOpenEvent);
    }
    chatPanel->OnOpen();
    isOpenChatPanel = true;
}

void PlayerChatSystem::CloseChatPanel() {
    if (chatPanel) chatPanel->OnClose();
    isOpenChatPanel = false;
}

void PlayerChatSystem::DestroyChatPanel() {
    // Unhooked first, so that no message from the room arrives while the panel is taken down.
    if (auto* room = characterRoomCom.Get()) room->_onAddTeamMsg = {};
    if (!chatPanel) return;
    chatPanel->MsgBarOpenEvent.Clear();
    chatPanel->OnDestroy();
    chatPanel = nullptr;
}

void PlayerChatSystem::OnAddMsg(const PlayerRoomCom::RoomMessage& message) {
    if (!chatPanel) return;
    if (chatPanel->MsgBarIsOpen()) return AddMsg(message);
    // The message itself is not written here; MsgBarOpenEvent takes it from the room's queue
    // later.
    chatPanel->SetMsgPromptState(true);
}

void PlayerChatSystem::AddMsg(const PlayerRoomCom::RoomMessage& message) {
    // The first argument is true for somebody else's message.
    chatPanel->AddMessageInfo(!message.IsMySelf, message.NickName, message.ModelID, message.Content);
}

void PlayerChatSystem::MsgBarOpenEvent() {
    auto* room = characterRoomCom.Get();
    if (!room || !chatPanel) return;
    for (const auto& message : room->TeamRoomMsgQueue) AddMsg(message);
}

void PlayerChatSystem::SetChatMsgBarHeight() {
    // Relies on the caller having checked chatPanel.
    chatPanel->SetChatMsgBarHeight(GetKeyboardHeight());
}

}  // namespace vantoro
