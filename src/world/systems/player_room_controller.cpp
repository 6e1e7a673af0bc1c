// The team rooms' half of PlayerRoomController, with what both halves share. The stage is in
// player_room_controller_stage.cpp.
#include "world/systems/player_room_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/ui/joystick.h"
#include "framework/core/conversions.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"
#include "session/voice/voice_component.h"
#include "world/components/avatar_markers.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_info_com.h"
#include "world/components/character_model_com.h"
#include "world/components/character_move_com.h"
#include "world/components/game_joystick.h"
#include "world/components/interaction_info_com.h"
#include "world/components/place_com.h"
#include "world/components/player_room_com.h"

namespace vantoro {
namespace {

/// Kinds of change in `MsgRoomInfoPush`.
enum class RoomChange { Joined = 1, Left = 2, Created = 3, Dissolved = 4 };
// A join answered with this code is an ordinary outcome: it is logged and ends there, while any
// other code than 200 goes to `VantoException`.
constexpr int NO_ROOM_NEAR = 4502;

using VoiceRoomState = PlayerRoomCom::VoiceRoomState;
using VoiceRoomType = VoiceComponent::VoiceRoomType;

// The pose on the wire is flat: world x and z travel as posx and posy, and the height is not sent.
// A template, because the connect and the disconnect request are separate message types with the
// same setters.
template <class Request>
void SetPose(Request& request, const CharacterMoveCom& move) {
    request.set_posx(DataMapper::MapPos2Int(move.characterPos.x));
    request.set_posy(DataMapper::MapPos2Int(move.characterPos.z));
    request.set_rotation(DataMapper::MapPos2Int(move.characterRot.y));
}

}  // namespace

// `Start` and `Destroy` must alternate: `AddEvent` appends without looking at what is registered,
// so a second `Start` in between would leave each handler registered twice.
void PlayerRoomController::Start() {
    BasePlayerController::Start();
    AddEvent();
}

void PlayerRoomController::Destroy() {
    BasePlayerController::Destroy();
    DestroyEvent();
}

// Network listeners and event subscriptions hand back different handle types, hence the two lists.
// A handler added here needs its handle kept in one of them, or `DestroyEvent` cannot release it.
void PlayerRoomController::AddEvent() {
    auto& net = *Root().Net;
    auto& events = *Root().Event;
    unListens.push_back(net.Listen<msg::MsgRoomInfoPush>(this, &PlayerRoomController::OnUpdateTeamRoom));
    unListens.push_back(net.Listen<msg::MsgRoomConnectResp>(this, &PlayerRoomController::TeamRoomConnectRespCallBack));
    unListens.push_back(
        net.Listen<msg::MsgRoomDisconnectResp>(this, &PlayerRoomController::TeamRoomDisconnectRespCallBack));
    unSubscribeListens.push_back(events.Subscribe<SendMsgCommand>(this, &PlayerRoomController::OnTeamSendMsgToServer));
    unListens.push_back(net.Listen<msg::MsgTalkInRoomResp>(this, &PlayerRoomController::TeamSendMsgRespCallBack));
    unListens.push_back(net.Listen<msg::MsgTalkInRoomPush>(this, &PlayerRoomController::TeamRoomMsgPushCallBack));
    unSubscribeListens.push_back(
        events.Subscribe<ClearTeamRoomInfoCommand>(this, &PlayerRoomController::ClearTeamRoomInfoCommandCallBack));
    // The event type is qualified because inside the class the plain name means the member
    // function.
    unSubscribeListens.push_back(
        events.Subscribe<vantoro::ExitTeamVoiceEvent>(this, &PlayerRoomController::ExitTeamVoiceEvent));
    unListens.push_back(
        net.Listen<msg::MsgEnterOpenMcRangeResp>(this, &PlayerRoomController::NationalEnterOpenMcRangeRespCallBack));
    unListens.push_back(
        net.Listen<msg::MsgOpenMCReadyPush>(this, &PlayerRoomController::NationalOpenMCReadyPushCallBack));
    unListens.push_back(net.Listen<msg::MsgOpenMCPush>(this, &PlayerRoomController::NationalOpenMCPushCallBack));
    unListens.push_back(net.Listen<msg::MsgOpenMCResp>(this, &PlayerRoomController::Listen2MCStatus));
}

void PlayerRoomController::DestroyEvent() {
    // The list is emptied before the first handle is released, so a second call finds nothing to
    // do, and a release that reaches back into the member cannot disturb the loop.
    for (const auto& release : std::exchange(unListens, {})) release();
    for (const auto& release : std::exchange(unSubscribeListens, {})) release();
}

// The joystick may turn up later than this system, so each update tries again until the hook is in
// place.
void PlayerRoomController::PlayerUpdate(IEntity& /*player*/) {
    AddJoystickEvent();
}

// Leaving is checked on each fixed step, whereas joining is checked only when the stick is
// released, through `DetectionInTeamRoom`.
void PlayerRoomController::PlayerStepUpdate(IEntity& /*player*/) {
    DetectionOutTeamRoom();
    DetectionCollideByNationalRoom();
    DetectionPubMicVoiceRoom();
}

void PlayerRoomController::AddJoystickEvent() {
    // The stored reference doubles as the mark that the hook is in place. Without this test each
    // update would add the handler once more.
    if (_joystick) return;
    auto* holder = GameJoystick::Init();
    auto* joystick = holder ? holder->Joystick.Get() : nullptr;
    if (!joystick) return;
    _joystick = joystick;
    // Not removed: it goes with the joystick, and is skipped once this system is gone.
    joystick->moveEnded.Add(this, &PlayerRoomController::DetectionInTeamRoom);
}

// ---- What both halves use ----

Vantoro& PlayerRoomController::Root() {
    return Vantoro::Init();
}

VoiceComponent* PlayerRoomController::Voice() {
    return Root().Voice.Get();
}

template <class Member>
void PlayerRoomController::ShowWhoTalks(std::vector<Member>& members, const std::map<std::string, bool>& states) {
    using MemberVoiceState = PlayerRoomCom::MemberVoiceState;
    // Everyone is silenced first, because the report need not name every member. With members A, B
    // and C and a report of only B as true, B ends up Talking, and A and C DoNothing.
    for (auto& member : members) member.MemberState = MemberVoiceState::DoNothing;
    for (const auto& [uid, speaks] : states) {
        // A reported uid that is not in the list is passed over; nobody is added from a voice
        // report.
        const auto member = std::ranges::find(members, uid, &Member::Uid);
        if (member != members.end())
            member->MemberState = speaks ? MemberVoiceState::Talking : MemberVoiceState::DoNothing;
    }
}

// The template's body is in this file and the header only declares it, so other source files can
// link to just the instantiations named here. A further member type needs its own line.
template void PlayerRoomController::ShowWhoTalks(std::vector<PlayerRoomCom::TeamRoomMember>&,
                                                 const std::map<std::string, bool>&);
template void PlayerRoomController::ShowWhoTalks(std::vector<PlayerRoomCom::NationalRoomMember>&,
                                                 const std::map<std::string, bool>&);

// ---- Queries ----

PlayerRoomCom* PlayerRoomController::RoomCom() const {
    // Null both without an avatar and when the avatar lacks the component. Handlers can run in
    // either state, so callers test the result unless an earlier check has settled it.
    auto* player = _playerEntity.Get();
    return player ? player->GetComponent<PlayerRoomCom>() : nullptr;
}

IEntity* PlayerRoomController::World(const std::string& uid) const {
    const auto* world = Root().EcsWorld.Get();
    return world ? world->GetEntityByNetID(uid) : nullptr;
}

bool PlayerRoomController::IsInTeamRoom() const {
    const auto* room = RoomCom();
    return room && room->IsTemaRoom();
}

bool PlayerRoomController::IsFootBall() const {
    const auto* player = _playerEntity.Get();
    return player && IsInFootBallField(*player);
}

bool PlayerRoomController::IsInFootBallField(const IEntity& entity) {
    // An entity without a `PlaceCom` counts as off the pitch.
    const auto* place = entity.GetComponent<PlaceCom>();
    return place && place->CurPlayerPlace == PlayerPlace::FootBall;
}

bool PlayerRoomController::IsBannedToPost() const {
    const auto* player = _playerEntity.Get();
    // The component's presence is the whole condition; nothing in it is read.
    return player && player->HasComponent<PlayerBannedPostCom>();
}

// Follows the chair's `InteractionID` to the entity sat upon and reads the chat flag there. A
// missing link anywhere on the way gives false, so someone whose seat has no entity in this world
// counts as not seated.
bool PlayerRoomController::IsSeat(const IEntity& entity) {
    const auto* chair = entity.GetComponent<ChairPosCom>();
    const auto* world = Root().EcsWorld.Get();
    if (!chair || !world) return false;
    const auto* seat = world->GetEntityByNetID(chair->InteractionID);
    const auto* info = seat ? seat->GetComponent<InteractionInfoCom>() : nullptr;
    return info && info->InteractionThing.ischat();
}

// Answers from the list held by the own avatar's component, whoever is asked about. Without that
// component nobody counts as being on the stage.
bool PlayerRoomController::IsAnchorByNationalRoom(const std::string& uid) const {
    const auto* room = RoomCom();
    return room && std::ranges::find(room->NationalAnchorMemberPool, uid, &PlayerRoomCom::NationalRoomMember::Uid) !=
                       room->NationalAnchorMemberPool.end();
}

bool PlayerRoomController::MySelfIsAnchorByNationalRoom() const {
    return IsAnchorByNationalRoom(AccountManager::Instance().Uid());
}

// ---- Joining a room ----

void PlayerRoomController::DetectionInTeamRoom() {
    // The avatar test has to stay first: `DetectionInTeamRoomEntity` and `IsSeat` dereference the
    // avatar without a check. The room and stage tests come before the physics search and spare it
    // when they already rule out a join.
    if (!_playerEntity || IsInTeamRoom() || MySelfIsAnchorByNationalRoom() || !DetectionInTeamRoomEntity() ||
        IsFootBall() || IsBannedToPost() || IsSeat(*_playerEntity)) {
        return;
    }
    Connect2TeamRoom();
}

// Needs the own avatar. One suitable neighbour is enough, and the search stops there; which one it
// was is not passed on, as the request carries only the own uid and pose.
bool PlayerRoomController::DetectionInTeamRoomEntity() const {
    const auto& player = *_playerEntity;
    const Vec3 at = player.GetSceneObject().Position();
    // The query takes a bit mask, not a layer number: layer 9 becomes 1 << 9, which is 512.
    for (auto* collider : physics::OverlapSphere(at, ROOM_SEARCH_RADIUS, 1 << AVATAR_LAYER)) {
        // The collider may sit on a child object, so the entity is looked for upwards from it.
        const auto* entity = collider->Object().GetComponentInParent<Entity>();
        // The own avatar is no one to share a room with.
        if (!entity || entity == &player || IsInFootBallField(*entity) || IsSeat(*entity)) continue;
        if (!entity->HasComponent<PlayerBannedPostCom>() && !IsAnchorByNationalRoom(entity->NetID())) return true;
    }
    return false;
}

void PlayerRoomController::Connect2TeamRoom() {
    // Joining and leaving share this one status, so while either request awaits its reply, neither
    // is sent again.
    if (IsInTeamRoom() || _connectingTeamStatus == RoomConnectingState::Sending) {
        return VantoLog::Debug("尝试连接房间，还在上一个请求中，不执行");
    }
    VantoLog::Debug("尝试连接房间");
    msg::MsgRoomConnectReq request;
    request.mutable_req()->set_uid(_playerEntity->NetID());
    // Without a move component the request still goes out, with the uid alone and the pose fields
    // unset.
    if (const auto* move = _playerEntity->GetComponent<CharacterMoveCom>()) SetPose(request, *move);
    Root().Net->Send(request);
    _connectingTeamStatus = RoomConnectingState::Sending;
}

void PlayerRoomController::TeamRoomConnectRespCallBack(const msg::MsgRoomConnectResp& resp) {
    // Cleared before the code is examined, so that a refused join can be tried again at the next
    // release of the stick.
    _connectingTeamStatus = RoomConnectingState::None;
    const int code = resp.codemsg().code();
    if (code == NO_ROOM_NEAR) return VantoLog::Debug("没有可进入的房间");
    if (code != 200) {
        VantoException::HandleError(code);
        return;
    }
    // Success sets no room data here. The id, the members and the voice channel come with
    // `MsgRoomInfoPush`, in `OnUpdateTeamRoom`.
    VantoLog::Debug("连接room 成功");
}

// ---- Leaving a room ----

void PlayerRoomController::DetectionOutTeamRoom() {
    // The order carries the null checks: `IsSeat` needs the avatar, and
    // `DetectionOutTeamRoomEntity` uses `RoomCom()` untested, which `IsInTeamRoom` has shown to
    // exist by then.
    if (!_playerEntity || IsSeat(*_playerEntity) || !IsInTeamRoom() || !DetectionOutTeamRoomEntity()) return;
    if (!IsFootBall()) DisConnectFromTeamRoom();
}

// One distant member is enough: with others at 2 and 6 units the answer is true, however near the
// first one is. The own entry, if listed, is at distance 0 and never triggers it.
bool PlayerRoomController::DetectionOutTeamRoomEntity() const {
    const auto* own = _playerEntity->GetComponent<CharacterMoveCom>();
    if (!own) return false;
    for (const auto& member : RoomCom()->TeamRoomMemberPool) {
        const auto* entity = World(member.Uid);
        // Members without an entity here, on the pitch or on the stage are left out, so their
        // distance does not break up the room.
        if (!entity || IsInFootBallField(*entity) || IsAnchorByNationalRoom(member.Uid)) continue;
        const auto* move = entity->GetComponent<CharacterMoveCom>();
        // The limit of 5.3 lies above the search radius of 3, so small steps near the edge do not
        // make the avatar join and leave in turn: at 4 units it does neither. The distance is
        // spatial, so height counts too.
        if (move && glm::distance(move->characterPos, own->characterPos) > ROOM_LEAVE_DISTANCE) return true;
    }
    return false;
}

void PlayerRoomController::DisConnectFromTeamRoom() {
    // Also reached through `ExitTeamVoiceEvent`, without the checks of the fixed step.
    // `IsInTeamRoom` makes the uses of the avatar and of `RoomCom()` below valid.
    if (!IsInTeamRoom() || _connectingTeamStatus == RoomConnectingState::Sending) {
        return VantoLog::Debug("尝试离开房间，还在上一个请求中，不执行");
    }
    VantoLog::Debug("尝试离开房间 小队ID:" + RoomCom()->teamRoomID);
    msg::MsgRoomDisconnectReq request;
    request.mutable_req()->set_uid(_playerEntity->NetID());
    if (const auto* move = _playerEntity->GetComponent<CharacterMoveCom>()) SetPose(request, *move);
    Root().Net->Send(request);
    // The room's data stay until the reply, so the following fixed steps still find the distant
    // member; this status keeps them from sending the request again.
    _connectingTeamStatus = RoomConnectingState::Sending;
}

void PlayerRoomController::TeamRoomDisconnectRespCallBack(const msg::MsgRoomDisconnectResp& resp) {
    // After a refusal the room is kept and the status is free, so a later step may ask again.
    _connectingTeamStatus = RoomConnectingState::None;
    if (resp.codemsg().code() != 200) {
        VantoException::HandleError(resp.codemsg().code());
        return;
    }
    VantoLog::Debug("断连 room 成功");
    TeamRoomDisconnect();
}

// Feeds a made-up dissolve push through `OnUpdateTeamRoom`, so that leaving by choice and a room
// ended by the server share one cleanup. Nothing is sent to the server.
void PlayerRoomController::TeamRoomDisconnect() {
    msg::MsgRoomInfoPush ended;
    ended.set_changetype(static_cast<int>(RoomChange::Dissolved));
    OnUpdateTeamRoom(std::move(ended));
}

// ---- The room's pushes ----

void PlayerRoomController::OnUpdateTeamRoom(msg::MsgRoomInfoPush push) {
    // Before the own avatar is there, there is nobody to put into a room.
    auto* room = RoomCom();
    if (!room) return;
    // Voice is left first, while `teamRoomID` still holds the old id, which `ExitTeamVoiceRoom`
    // checks. Emptying the push, which is the handler's own copy, then makes the shared code below
    // store an empty id and no members.
    const auto endRoom = [&] {
        ExitTeamVoiceRoom();
        push.clear_roomid();
        push.clear_members();
        room->TeamRoomMsgQueue.clear();
    };
    // A value outside the four matches no case, and the room is simply refreshed from the push.
    switch (RoomChange{push.changetype()}) {
        case RoomChange::Joined:
            VantoLog::Debug("收到 Room 加入 push");
            // Must come before `teamRoomID` is stored below: `JoinTeamVoiceRoom` turns the call
            // down while an id is set. That is also why a push for a room already held refreshes
            // the members but leaves the voice channel alone.
            JoinTeamVoiceRoom(push.roomid());
            break;
        case RoomChange::Created:
            VantoLog::Debug("收到 Room 创建 push");
            JoinTeamVoiceRoom(push.roomid());
            break;
        case RoomChange::Left:
            VantoLog::Debug("收到 Room 离开 push");
            // Only in a chair does being the last one end the room: with one member left, a seated
            // avatar's room is cleared, while a standing one keeps the room and its id.
            if (_playerEntity->HasComponent<ChairPosCom>() && push.members_size() <= 1) endRoom();
            break;
        case RoomChange::Dissolved:
            VantoLog::Debug("收到 Room 解散 push ， 清空");
            endRoom();
            break;
    }
    room->teamRoomID = push.roomid();
    // The list is rebuilt from each push, not merged, so whoever the push does not name is
    // dropped.
    room->TeamRoomMemberPool.clear();
    const auto& ownUid = AccountManager::Instance().Uid();
    for (const auto& member : push.members()) {
        // A member without an entity in this world is not listed, and so takes no part in the
        // distance check or in the talk marks.
        if (!World(member.uid())) continue;
        VantoLog::Debug("刷 room 数据:Add Member " + member.uid());
        room->AddTeamMember(member.uid());
        // A member without a pose is listed where it stands.
        if (member.uid() != ownUid && !member.allpos().empty()) {
            // Of the poses sent for a member only the last is applied. The own avatar is excepted,
            // so a push does not pull it away from where the user has steered it.
            const auto& last = *member.allpos().rbegin();
            MoveEntity(member.uid(), last.posx(), last.posy(), last.rotation());
        }
    }
}

// The counterpart of `SetPose`: `y` is the world's z, and `r` the yaw.
void PlayerRoomController::MoveEntity(const std::string& uid, int x, int y, int r) {
    auto* entity = World(uid);
    auto* move = entity ? entity->GetComponent<CharacterMoveCom>() : nullptr;
    if (!move) return;
    const float px = DataMapper::MapPos2Float(x), pz = DataMapper::MapPos2Float(y), yaw = DataMapper::MapPos2Float(r);
    // The component is left untouched when x, z and yaw are all within 0.001 of the new values.
    // The yaw is compared as a plain number, so 0 and 360 count as different.
    if (std::abs(move->characterPos.x - px) < TOLERANCE && std::abs(move->characterPos.z - pz) < TOLERANCE &&
        std::abs(move->characterRot.y - yaw) < TOLERANCE) {
        return;
    }
    // The wire carries neither height nor tilt, so both are set to 0.
    move->characterPos = {px, 0, pz};
    move->characterRot = {0, yaw, 0};
}

// Clears only this side; the server is not asked. As the id is gone before `ExitTeamVoiceRoom`
// runs, its warning about an empty id is logged on this path, and the channel is left all the
// same. The chat queue is kept, unlike when a push ends the room.
void PlayerRoomController::ClearTeamRoomInfoCommandCallBack() {
    if (auto* room = RoomCom()) {
        room->teamRoomID.clear();
        room->TeamRoomMemberPool.clear();
    }
    ExitTeamVoiceRoom();
}

void PlayerRoomController::ExitTeamVoiceEvent() {
    // Only asks the server. The voice channel is left once the reply comes with 200, by way of
    // `TeamRoomDisconnect`.
    DisConnectFromTeamRoom();
}

// ---- Chat ----

void PlayerRoomController::OnTeamSendMsgToServer(const SendMsgCommand& command) {
    auto* room = RoomCom();
    // Outside a room the message is dropped before it reaches the queue, so no entry is left
    // waiting for a state.
    if (!room || room->teamRoomID.empty()) return;
    msg::MsgTalkInRoomReq request;
    request.set_content(command.content);
    request.mutable_req()->set_uid(_playerEntity->NetID());
    request.set_roomid(room->teamRoomID);
    request.set_msgid(command.msgId);
    Root().Net->Send(request);
    const auto* info = _playerEntity->GetComponent<CharacterInfoCom>();
    const auto* model = _playerEntity->GetComponent<CharacterModelCom>();
    // The own message is listed at once as Sending. Its `MsgID` is the link to the reply, by which
    // `TeamSendMsgRespCallBack` turns it into Done or Failed.
    room->AddTeamMsg({.MsgID = command.msgId,
                      .Uid = _playerEntity->NetID(),
                      .NickName = info ? info->name : "",
                      .ModelID = model ? model->bodyID : 0,
                      .Content = command.content,
                      .IsMySelf = true,
                      .State = PlayerRoomCom::RoomMessage::MsgState::Sending});
    VantoLog::Debug("发送信息：" + command.content);
}

void PlayerRoomController::TeamSendMsgRespCallBack(const msg::MsgTalkInRoomResp& resp) {
    auto* room = RoomCom();
    if (!room) return;
    if (resp.codemsg().code() == 200) {
        room->UpdateTeamMsgState(resp.msgid(), PlayerRoomCom::RoomMessage::MsgState::Done);
        return VantoLog::Debug("发送成功！");
    }
    room->UpdateTeamMsgState(resp.msgid(), PlayerRoomCom::RoomMessage::MsgState::Failed);
    VantoLog::Debug("发送失败！");
    Root().UIToast->ToastErrorCode(resp.codemsg());
}

void PlayerRoomController::TeamRoomMsgPushCallBack(const msg::MsgTalkInRoomPush& push) {
    auto* room = RoomCom();
    if (!room) return;
    VantoLog::Debug("PushUid : " + push.uid() + " 内容 : " + push.content());
    // No `MsgID` is set, as a pushed message awaits no reply; it is listed as Done from the start.
    room->AddTeamMsg({.Uid = push.uid(),
                      .NickName = push.nickname(),
                      .ModelID = push.model(),
                      .Content = push.content(),
                      .IsMySelf = push.uid() == _playerEntity->NetID(),
                      .State = PlayerRoomCom::RoomMessage::MsgState::Done});
}

// ---- Voice ----

void PlayerRoomController::JoinTeamVoiceRoom(const std::string& roomID) {
    // Lowers the stage's speakers to 30 ahead of the checks below, so it takes effect even if the
    // channel is then not joined. `ExitTeamVoiceRoom` puts them back to 100.
    SetPubMicRoomAnchorVoiceVolume(anchorVoiceVolumeByTeamModel);
    auto* room = RoomCom();
    // The component is used untested: the caller, `OnUpdateTeamRoom`, has already made sure of it.
    if (!room->teamRoomID.empty()) {
        return VantoLog::error("在加入语音房间前RoomID不为空！当前RoomID: " + room->teamRoomID +
                               " 期望加入的RoomID: " + roomID);
    }
    auto* voice = Voice();
    // Only voice fails here. The caller goes on to store the id and the members, so the room and
    // its chat work without a channel.
    if (!voice) {
        room->teamVoiceRoomState = VoiceRoomState::JoinFail;
        return;
    }
    // Set before the call, so that a result reported from within it is not overwritten by Joining.
    room->teamVoiceRoomState = VoiceRoomState::Joining;
    voice->JoinTeamVoiceRoom(roomID,
                             {this,
                              [this](const std::string&) {
                                  // The component and the voice service are looked up anew, since
                                  // either may be gone by the time the result arrives.
                                  if (auto* joined = RoomCom()) joined->teamVoiceRoomState = VoiceRoomState::Joined;
                                  if (auto* voice = Voice()) {
                                      // Talk reports are taken only once the channel is joined;
                                      // `ExitTeamVoiceRoom` removes the hook again.
                                      voice->_onTeamRoomMemberVoiceStateChanged = {
                                          this, &PlayerRoomController::OnMemberStateChangedByTeamRoom};
                                  }
                              }},
                             {this, [this](const std::string& message) {
                                  VantoLog::Debug("加入小队语音失败：" + message);
                                  if (auto* failed = RoomCom()) failed->teamVoiceRoomState = VoiceRoomState::JoinFail;
                              }});
}

void PlayerRoomController::ExitTeamVoiceRoom() {
    SetPubMicRoomAnchorVoiceVolume(anchorVoiceVolumeByOneselfModel);
    auto* voice = Voice();
    // Unhooked before leaving, so reports that arrive during the exit no longer change the
    // members' marks.
    if (voice) voice->_onTeamRoomMemberVoiceStateChanged = {};
    auto* room = RoomCom();
    // Without the component there is nowhere to record the outcome, but the channel must still be
    // left, so the call goes out without callbacks.
    if (!room) {
        if (voice) voice->ExitTeamVoiceRoom();
        return;
    }
    // Only a warning: the exit continues, because the channel can still be open after the id was
    // cleared.
    if (room->teamRoomID.empty()) VantoLog::Warning("在离开语音房间前RoomID已为空！");
    if (!voice) {
        room->teamVoiceRoomState = VoiceRoomState::ExitFail;
        return;
    }
    room->teamVoiceRoomState = VoiceRoomState::Exiting;
    voice->ExitTeamVoiceRoom({this,
                              [this] {
                                  if (auto* left = RoomCom()) left->teamVoiceRoomState = VoiceRoomState::Exited;
                              }},
                             {this, [this](const std::string&) {
                                  if (auto* failed = RoomCom()) failed->teamVoiceRoomState = VoiceRoomState::ExitFail;
                              }});
}

void PlayerRoomController::OnMemberStateChangedByTeamRoom(const std::map<std::string, bool>& states) {
    if (auto* room = RoomCom()) ShowWhoTalks(room->TeamRoomMemberPool, states);
}

// Reaches the members listed at this moment; one who is added later is not covered by an earlier
// call.
void PlayerRoomController::SetTeamRoomVoiceVolume(int volume) {
    const auto* room = RoomCom();
    if (!room) return;
    for (const auto& member : room->TeamRoomMemberPool) SetTeamRoomVoiceVolume(member.Uid, volume);
}

void PlayerRoomController::SetTeamRoomVoiceVolume(const std::string& uid, int volume) {
    // Without a voice service the volume is dropped, not kept for later.
    if (auto* voice = Voice()) voice->AdjustUserPlaybackSignalVolume(VoiceRoomType::Team, uid, volume);
}

}  // namespace vantoro
