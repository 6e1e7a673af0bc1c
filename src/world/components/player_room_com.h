#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "framework/core/ecs/entity.h"

namespace vantoro {

/// The own avatar's team room and stage, as this client knows them. Main thread.
struct PlayerRoomCom final : IComponent {
    enum class MemberVoiceState { DoNothing = 0, Talking = 1 };
    enum class VoiceRoomState { DoNothing = 0, Joining, Joined, JoinFail, Exiting, Exited, ExitFail };

    struct TeamRoomMember {
        std::string Uid;
        std::string NickName;
        MemberVoiceState MemberState = MemberVoiceState::DoNothing;
        bool IsFriend = false;
    };

    struct RoomMessage {
        enum class MsgState { Sending = 0, Done = 1, Failed = 2 };

        /// The sender's own id for a line it sent; empty for a pushed one.
        std::string MsgID;
        std::string Uid;
        std::string NickName;
        /// The author's body model.
        int ModelID = 0;
        std::string Content;
        bool IsMySelf = false;
        MsgState State = MsgState::Sending;
    };

    /// One of those on the stage.
    struct NationalRoomMember {
        std::string Uid;
        std::string NickName;
        int ModelID = 0;
        int Gender = 0;
        int voiceId = 0;
        MemberVoiceState MemberState = MemberVoiceState::DoNothing;
    };

    using OnTeamMsgChange = Callback<const RoomMessage&>;

    /// Empties the lists and the team's voice state; the ids, the stage's lock and its voice state stay.
    void Reset() override;

    /// Of an avatar in the world: the own one goes last, others first.
    void AddTeamMember(const std::string& uid);
    bool IsTemaRoom() const { return !teamRoomID.empty(); }
    void AddTeamMsg(RoomMessage msg);
    /// Of the first queued line with that id.
    void UpdateTeamMsgState(const std::string& msgId, RoomMessage::MsgState state);
    /// Once for each uid.
    void AddNationalAnchorMember(NationalRoomMember member);
    void RemoveNationalAnchorMember(const std::string& uid);
    void RemoveAllNationalAnchorMember() { NationalAnchorMemberPool.clear(); }

    /// Also the name of the room's voice channel; empty in none.
    std::string teamRoomID;
    /// Those present in this space; the own entry is last.
    std::vector<TeamRoomMember> TeamRoomMemberPool;
    /// The room's chat lines, the oldest first.
    std::deque<RoomMessage> TeamRoomMsgQueue;
    OnTeamMsgChange _onAddTeamMsg;
    /// For a line taken out of the queue; no line is taken out one by one yet.
    OnTeamMsgChange _onRemoveTeamMsg;
    OnTeamMsgChange _onUpdateTeamMsg;
    VoiceRoomState teamVoiceRoomState = VoiceRoomState::DoNothing;

    /// The stage whose listening area the user is in.
    std::string nationalRoomID;
    std::vector<NationalRoomMember> NationalAnchorMemberPool;
    bool IsMicBlock = false;
    VoiceRoomState NationalVoiceRoomState = VoiceRoomState::DoNothing;
};

}  // namespace vantoro
