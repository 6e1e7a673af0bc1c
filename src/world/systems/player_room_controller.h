#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "framework/core/release_handle.h"
#include "world/systems/base_player_controller.h"

namespace msg {
class MsgRoomInfoPush;
class MsgRoomConnectResp;
class MsgRoomDisconnectResp;
class MsgTalkInRoomResp;
class MsgTalkInRoomPush;
}  // namespace msg

namespace vantoro {

struct ClearTeamRoomInfoCommand;
struct ExitTeamVoiceEvent;
struct SendMsgCommand;
struct PlayerRoomCom;

/// Team rooms: a release of the joystick beside another avatar asks the server for a room, and the room's pushes
/// bring its members, its voice channel and its chat. A member who stands too far away takes the own avatar out
/// again. Owned by the world of a space; it serves the own avatar alone. Main thread.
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

    PlayerRoomCom* RoomCom() const;
    IEntity* World(const std::string& uid) const;

    std::vector<UnListen> unListens;
    std::vector<UnSubscribe> unSubscribeListens;
    /// The joystick that the release hook was added to.
    Ref<Lifetime> _joystick;
    RoomConnectingState _connectingTeamStatus = RoomConnectingState::None;
};

}  // namespace vantoro
