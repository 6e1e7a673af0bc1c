/*
 * Holds the members, chat lines and stage speakers of a room and tells listeners about chat
 * changes. Added members and speakers also have their voice ids cached in VoiceIdHelper. A chat
 * line is appended once and later found again by its message id to change its state; each chat
 * callback is called after the queue has been changed.
 */
#include "world/components/player_room_com.h"

#include <algorithm>

#include "framework/core/ecs/ecs_world.h"
#include "framework/core/vantoro.h"
#include "session/account/account_manager.h"
#include "session/voice/voice_id_helper.h"
#include "world/components/character_info_com.h"

namespace vantoro {

void PlayerRoomCom::Reset() {
    TeamRoomMemberPool.clear();
    TeamRoomMsgQueue.clear();
    NationalAnchorMemberPool.clear();
    teamVoiceRoomState = VoiceRoomState::DoNothing;
}

// A uid without an entity in the world still gets an entry, with an empty nickname and no cached
// voice id. Adding A, the own uid and then B gives B, A, own.
void PlayerRoomCom::AddTeamMember(const std::string& uid) {
    TeamRoomMember member{.Uid = uid};
    const auto* world = Vantoro::Init().EcsWorld.Get();
    if (const auto* entity = world ? world->GetEntityByNetID(uid) : nullptr) {
        if (const auto* info = entity->GetComponent<CharacterInfoCom>()) {
            member.NickName = info->name;
            VoiceIdHelper::CacheUid2VoiceId(uid, info->voiceId);
        }
    }
    if (uid == AccountManager::Instance().Uid()) {
        TeamRoomMemberPool.push_back(std::move(member));
    } else {
        TeamRoomMemberPool.insert(TeamRoomMemberPool.begin(), std::move(member));
    }
}

void PlayerRoomCom::AddTeamMsg(RoomMessage msg) {
    TeamRoomMsgQueue.push_back(std::move(msg));
    const auto added = _onAddTeamMsg;
    added(TeamRoomMsgQueue.back());
}

void PlayerRoomCom::UpdateTeamMsgState(const std::string& msgId, RoomMessage::MsgState state) {
    // Pushed lines have an empty id, so an empty `msgId` matches none of them.
    const auto found = std::ranges::find_if(
        TeamRoomMsgQueue, [&](const RoomMessage& message) { return !message.MsgID.empty() && message.MsgID == msgId; });
    if (found == TeamRoomMsgQueue.end()) return;
    found->State = state;
    const auto updated = _onUpdateTeamMsg;
    updated(*found);
}

void PlayerRoomCom::AddNationalAnchorMember(NationalRoomMember member) {
    // For a uid already listed, the first entry stays as it is and the voice id is not cached
    // again.
    if (std::ranges::find(NationalAnchorMemberPool, member.Uid, &NationalRoomMember::Uid) !=
        NationalAnchorMemberPool.end()) {
        return;
    }
    VoiceIdHelper::CacheUid2VoiceId(member.Uid, static_cast<std::uint32_t>(member.voiceId));
    NationalAnchorMemberPool.push_back(std::move(member));
}

void PlayerRoomCom::RemoveNationalAnchorMember(const std::string& uid) {
    std::erase_if(NationalAnchorMemberPool, [&](const NationalRoomMember& member) { return member.Uid == uid; });
}

}  // namespace vantoro
