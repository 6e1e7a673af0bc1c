#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "framework/core/base_component.h"
#include "framework/core/release_handle.h"

namespace msg {
class MsgAgoraTokenResp;
}

namespace vantoro::voice {
class VoiceChannel;
class VoiceEngine;
struct VolumeInfo;
}  // namespace vantoro::voice

namespace vantoro {

/// The voice channels of the team room and of the stage, joined with tokens from the game server, and who speaks in
/// them. The root adds it once, as the outside services are set up, and leaves both channels on logout, restart, quit
/// and every change of connection. Main thread.
///
///     Vantoro::Init().Voice->JoinTeamVoiceRoom(roomId, {this, &Room::OnJoined}, {this, &Room::OnJoinFailed});
class VoiceComponent final : public BaseComponent {
public:
    enum class VoiceRoomType { Team = 0, PicMic = 1, Range = 2 };

    using JoinVoiceRoomSuccess = Callback<const std::string&>;
    using JoinVoiceRoomFail = Callback<const std::string&>;
    using ExitVoiceRoomSuccess = Callback<>;
    using ExitVoiceRoomFail = Callback<const std::string&>;
    /// Whether each player speaks, by uid.
    using OnVoiceRoomMemberVoiceStateChangedByUID = Callback<const std::map<std::string, bool>&>;

    /// A refused token is asked for again this many times, this long apart, while the room is still wanted.
    static constexpr int TOKEN_RETRIES = 3;
    static constexpr float TOKEN_RETRY_SECONDS = 3;
    static constexpr float MIC_CHECK_SECONDS = 3;
    static constexpr int VOLUME_INTERVAL_MS = 300;
    /// Of 255: a remote user louder than this speaks.
    static constexpr int SPEAKING_VOLUME = 50;

    VoiceComponent();
    ~VoiceComponent() override;

    void OnInit() override;

    /// The channel is joined once the token has come; the room id is the channel's name.
    void JoinTeamVoiceRoom(const std::string& roomID, JoinVoiceRoomSuccess success, JoinVoiceRoomFail fail);
    void JoinPubMicVoiceRoom(const std::string& roomID, JoinVoiceRoomSuccess success, JoinVoiceRoomFail fail);
    /// Also give up a join that waits for its token.
    void ExitTeamVoiceRoom();
    void ExitPubMicVoiceRoom();
    void ExitTeamVoiceRoom(ExitVoiceRoomSuccess success, ExitVoiceRoomFail fail);
    void ExitPubMicVoiceRoom(ExitVoiceRoomSuccess success, ExitVoiceRoomFail fail);

    /// Speaker or listener on the stage.
    void SetPubMicMemberRole(bool isAnchor);
    bool IsInPubMicVoiceRoom() const;
    bool IsInTeamVoiceRoom() const;
    const std::string& TeamChannelID() const { return _team.id; }
    const std::string& PubMicChannelID() const { return _pubMic.id; }
    /// The microphone may be used, there is one, and the local voice is published.
    bool GetLocalAudioStreamIsPush() const;
    /// Null without the voice service.
    const voice::VoiceEngine* Engine() const { return _engine.get(); }

    /// True only when the voice engine took the call; a refused mute changes nothing.
    bool SetLocalAudioStream(VoiceRoomType type, bool isMute);
    bool SetAllRemoteAudioStream(VoiceRoomType type, bool isMute);
    bool SetRemoteAudioStreamByUid(VoiceRoomType type, const std::string& uid, bool isMute);
    /// 0 to 100.
    bool AdjustUserPlaybackSignalVolume(VoiceRoomType type, std::uint32_t voiceId, int volume);
    bool AdjustUserPlaybackSignalVolume(VoiceRoomType type, const std::string& uid, int volume);

    /// Stops taking the microphone while the app is in the background.
    void SetAppPauseVoiceState(bool pauseStatus);
    void CheckRequestUserMic();

    /// Set by those who show who speaks, each volume report.
    OnVoiceRoomMemberVoiceStateChangedByUID _onTeamRoomMemberVoiceStateChanged;
    OnVoiceRoomMemberVoiceStateChangedByUID _onNationalRoomMemberVoiceStateChanged;

private:
    /// One kind of channel, from the join to the exit.
    struct Room {
        /// Empty while no join is wanted.
        std::string id;
        JoinVoiceRoomSuccess success;
        JoinVoiceRoomFail fail;
        std::unique_ptr<voice::VoiceChannel> channel;
        int refusedTokens = 0;
        /// The room whose refused token the user has been told of; a new join of it is not told again.
        std::string toldRefusal;
        /// Owns the pause before the token is asked for again; dropping it ends the pause.
        std::unique_ptr<Scope> retry;
    };

    Room* RoomOf(VoiceRoomType type);
    void Join(Room& room, const std::string& roomID, JoinVoiceRoomSuccess success, JoinVoiceRoomFail fail,
              const char* existText);
    void Exit(Room& room);
    void Exit(Room& room, ExitVoiceRoomSuccess success, ExitVoiceRoomFail fail, const char* noneText);
    void GetVoiceRoomToken(const std::string& roomID);
    void AgoraTokenRespCallBack(const std::string& roomID, const msg::MsgAgoraTokenResp& reply);
    Routine RetryToken(std::string roomID);
    void OpenChannel(Room& room, const std::string& token);
    /// Tells the caller, and forgets the channel so that the next join can work.
    void FailJoin(Room& room, const std::string& message);
    void RequestUserMic();
    bool CanCapture() const;
    void OnVolumeIndicationCallBack(const std::vector<voice::VolumeInfo>& speakers, int loudest);
    std::uint32_t OwnVoiceId() const;

    std::unique_ptr<voice::VoiceEngine> _engine;
    Room _team;
    Room _pubMic;
    bool isPushVoiceStream = false;
    std::uint32_t _micTimer = 0;
    std::map<std::string, bool> teamMonitorUid;
    std::map<std::string, bool> pubMicMonitorUid;
};

}  // namespace vantoro
