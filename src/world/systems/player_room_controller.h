#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "framework/core/release_handle.h"
#include "world/components/player_room_com.h"
#include "world/systems/base_player_controller.h"

namespace msg {
class basePlayer;
class MsgEnterOpenMcRangeResp;
class MsgOpenMCPush;
class MsgOpenMCReadyPush;
class MsgOpenMCResp;
class MsgRoomInfoPush;
class MsgRoomConnectResp;
class MsgRoomDisconnectResp;
class MsgTalkInRoomResp;
class MsgTalkInRoomPush;
}  // namespace msg

namespace vantoro {

class Vantoro;
class VoiceComponent;
struct ClearTeamRoomInfoCommand;
struct ExitTeamVoiceEvent;
struct SendMsgCommand;

/// Team rooms: a release of the joystick beside another avatar asks the server for a room, and the room's pushes
/// bring its members, its voice channel and its chat. A member who stands too far away takes the own avatar out
/// again. On a stage's listening area the user is registered as a listener, stepping onto the stage asks whether to
/// go on it, and the stage's voice channel is held while anyone is on it. Owned by the world of a space; it serves
/// the own avatar alone. Main thread.
class PlayerRoomController : public BasePlayerController {
public:
    enum class RoomConnectingState { None = 0, Sending = 1 };

    /// In world units: others this near count for a new room, and a member farther than this ends it.
    static constexpr float ROOM_SEARCH_RADIUS = 3.0f;
    static constexpr float ROOM_LEAVE_DISTANCE = 5.3f;
    static constexpr int AVATAR_LAYER = 9;
    static constexpr float TOLERANCE = 0.001f;
    /// Of the stage's speakers, while the user is in a team room and otherwise.
    static constexpr int anchorVoiceVolumeByTeamModel = 30;
    static constexpr int anchorVoiceVolumeByOneselfModel = 100;
    /// The stage's ranges: their layer and names, and the sphere that looks for them, below the avatar's origin.
    static constexpr int PUBLIC_MIC_LAYER = 14;
    static constexpr char LISTEN_RANGE_NAME[] = "PublicMicListenRange";
    static constexpr char STAGE_RANGE_NAME[] = "PublicMicStageRange";
    static constexpr float RANGE_PROBE_DROP = 0.5f;
    static constexpr float RANGE_PROBE_RADIUS = 1.5f;
    static constexpr std::size_t MAX_ANCHORS = 3;
    static constexpr char STAGE_FULL_TOAST[] = "台上太拥挤了，等会来吧";

    void Start() override;
    void Destroy() override;

    bool IsInTeamRoom() const;
    bool MySelfIsTeamVoiceRoom() const { return IsInTeamRoom(); }
    bool IsFootBall() const;
    static bool IsInFootBallField(const IEntity& entity);
    bool IsBannedToPost() const;
    /// At a seat where people chat.
    static bool IsSeat(const IEntity& entity);
    bool IsAnchorByNationalRoom(const std::string& uid) const;
    bool MySelfIsAnchorByNationalRoom() const;

    /// The name of the server's environment in the stage's room ids.
    static std::string GetContextName();
    /// A privileged user's request to put another user on the stage or to take them off. Its answer tells only
    /// whether it was taken, and changes nothing of the sender's own.
    static void AskStageFor(const std::string& uid, bool want);

    /// Run by the joystick's release.
    void DetectionInTeamRoom();
    void TeamRoomDisconnect();

protected:
    void PlayerUpdate(IEntity& player) override;
    void PlayerStepUpdate(IEntity& player) override;

private:
    void AddEvent();
    void DestroyEvent();
    void AddJoystickEvent();

    bool DetectionInTeamRoomEntity() const;
    void Connect2TeamRoom();
    void DetectionOutTeamRoom();
    bool DetectionOutTeamRoomEntity() const;
    void DisConnectFromTeamRoom();
    void MoveEntity(const std::string& uid, int x, int y, int r);

    void OnUpdateTeamRoom(msg::MsgRoomInfoPush push);
    void TeamRoomConnectRespCallBack(const msg::MsgRoomConnectResp& resp);
    void TeamRoomDisconnectRespCallBack(const msg::MsgRoomDisconnectResp& resp);
    void ClearTeamRoomInfoCommandCallBack();
    void ExitTeamVoiceEvent();
    void OnTeamSendMsgToServer(const SendMsgCommand& command);
    void TeamSendMsgRespCallBack(const msg::MsgTalkInRoomResp& resp);
    void TeamRoomMsgPushCallBack(const msg::MsgTalkInRoomPush& push);

    void JoinTeamVoiceRoom(const std::string& roomID);
    void ExitTeamVoiceRoom();
    void OnMemberStateChangedByTeamRoom(const std::map<std::string, bool>& states);
    void SetPubMicRoomAnchorVoiceVolume(int volume);
    void SetPubMicRoomAnchorVoiceVolume(const std::string& uid, int volume);
    /// The same in the team channel; nothing calls them yet.
    void SetTeamRoomVoiceVolume(int volume);
    void SetTeamRoomVoiceVolume(const std::string& uid, int volume);

    void DetectionCollideByNationalRoom();
    bool DetectionListenRangeByNationalRoom(std::string& roomID) const;
    bool DetectionStageRangeByNationalRoom(std::string& roomID) const;
    static bool DetectionSphereCollider(Vec3 center, float radius, const std::string& targetName, std::string& roomID);
    void OpenAnchorPrompt();
    void JoinNationalRoom(const std::string& roomID);
    void ExitNationalRoom();
    void WantAnchorOnNationalRoom();
    void SendAnchorToServer();
    void WantAudienceOnNationalRoom();
    void Listen2MCStatus(const msg::MsgOpenMCResp& resp);
    void SetNationalMemberRole(bool isAnchor);
    void NationalEnterOpenMcRangeRespCallBack(const msg::MsgEnterOpenMcRangeResp& resp);
    void NationalOpenMCReadyPushCallBack(const msg::MsgOpenMCReadyPush& push);
    void NationalOpenMCPushCallBack(const msg::MsgOpenMCPush& push);
    static PlayerRoomCom::NationalRoomMember AnchorOf(const msg::basePlayer& base);
    void DetectionPubMicVoiceRoom();
    void JoinNationalVoiceRoom(const std::string& roomID, const Action& joinSuccess);
    void ExitNationalVoiceRoom();
    void OnMemberStateChangedByNationalRoom(const std::map<std::string, bool>& states);
    /// The serials of `AskStageFor`'s requests whose answers are awaited.
    static std::set<int>& RequestsForOthers();

    PlayerRoomCom* RoomCom() const;
    IEntity* World(const std::string& uid) const;
    static Vantoro& Root();
    /// Null until the root has one.
    static VoiceComponent* Voice();
    /// Marks those of the members, of the team or on the stage, whom a voice channel reports as talking, and every
    /// other one as silent.
    template <class Member>
    static void ShowWhoTalks(std::vector<Member>& members, const std::map<std::string, bool>& states);

    std::vector<UnListen> unListens;
    std::vector<UnSubscribe> unSubscribeListens;
    /// The joystick that the release hook was added to.
    Ref<Lifetime> _joystick;
    RoomConnectingState _connectingTeamStatus = RoomConnectingState::None;
    RoomConnectingState _connectingNationalStatus = RoomConnectingState::None;
    RoomConnectingState _connectingNationalAnchorStatus = RoomConnectingState::None;
    /// The stage's prompt may open at the next step onto the stage.
    bool isOpenAnchorDet = false;
    /// The prompt is open and unanswered.
    bool isOpenAnchorPanel = false;
    /// Of the last failed join of the stage's channel.
    double _nationalJoinFailedAt = 0;
};

}  // namespace vantoro
