/*
 * Turns pitch events into server requests, and server replies and pushes into changes of place,
 * roster, panels and report lock. The user's own join and quit take effect in the reply handlers,
 * while other players arrive through SoccerGroundPush. The roster is a component of the own
 * avatar, so it is looked up when needed and may be absent. Two flags, _isQuitting and
 * _isLeavingSpace, share one movement lock: each is set while its request is pending, and a
 * refused or finished request may unlock only when both are clear.
 */
#include "world/systems/football/foot_ball_field_controll.h"

#include <fmt/format.h>

#include "framework/core/conversions.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/launch/scene_state_tool.h"
#include "session/net/net.h"
#include "world/components/avatar_markers.h"
#include "world/components/character_info_com.h"
#include "world/components/character_model_com.h"
#include "world/components/foot_ball_field_com.h"
#include "world/components/place_com.h"
#include "world/screens/confirm_foot_ball_panel.h"
#include "world/screens/player_chat_system.h"

namespace vantoro {

// Declared without its header, since the code here only names it as a template argument of Show,
// Hide and GetTargetPanelIsOpen.
class FootBallChatPanel;

namespace {

/// Kinds of roster push.
enum class RosterChange { Joined = 1, Left = 2, Refresh = 3 };
// The ball is an entity like the players, found and destroyed by this net ID.
constexpr char BALL_NET_ID[] = "soccerball";

const std::string& OwnUid() {
    return AccountManager::Instance().Uid();
}

// Null when there is no world yet as well as when no entity has the ID, so callers need one check
// for both.
IEntity* FindPlayer(const std::string& uid) {
    const auto* world = Vantoro::Init().EcsWorld.Get();
    return world ? world->GetEntityByNetID(uid) : nullptr;
}

IEntity* OwnAvatar() {
    const auto* world = Vantoro::Init().EcsWorld.Get();
    return world ? world->GetPlayerEntity() : nullptr;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The pitch is flat: the message's y becomes world z, and the height is set to 0.
Vec3 PlaceOnPitch(int posX, int posY) {
    return {DataMapper::MapPos2Float(posX), 0, DataMapper::MapPos2Float(posY)};
}

void SetPlace(IEntity& avatar, PlayerPlace place) {
    if (auto* com = avatar.GetComponent<PlaceCom>()) com->CurPlayerPlace = place;
}

// An avatar without a PlaceCom is not Nil, so a true result also proves that the component exists.
bool IsNil(const IEntity& avatar) {
    const auto* com = avatar.GetComponent<PlaceCom>();
    return com && com->CurPlayerPlace == PlayerPlace::Nil;
}

void PlaceOwnAvatar(Vec3 position) {
    Vantoro::Init().Event->FireNow(
        ConstraintPlayPosEvent{.ConstraintPos = position, .ConstraintObjects = ConstraintObject::Player});
}

// Other avatars are addressed by UID with the Character target; the own one goes through
// PlaceOwnAvatar with the Player target and no UID.
void PlaceOther(const std::string& uid, Vec3 position) {
    Vantoro::Init().Event->FireNow(ConstraintPlayPosEvent{
        .ConstraintPos = position, .ConstraintObjects = ConstraintObject::Character, .UID = uid});
}

}  // namespace

// PlayerComponent together with the roster and place components narrows the care set to entities
// that can carry the pitch state.
bool FootBallFieldControll::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<FootBallFieldCom>() && entity.HasComponent<PlayerComponent>() &&
           entity.HasComponent<PlaceCom>();
}

// Each subscription and listener leaves a release handle in one of the two lists; one that is
// added without being stored there would not be ended by Destroy.
void FootBallFieldControll::Start() {
    auto& events = *Vantoro::Init().Event;
    auto& net = *Vantoro::Init().Net;
    unSubscribes.push_back(events.Subscribe<EQSoccerGroundReqEvent>(this, &FootBallFieldControll::EQSoccerGroundReq));
    unSubscribes.push_back(events.Subscribe<EnterSGRangeReqEvent>(this, &FootBallFieldControll::EnterSGRangeReq));
    // The event type and the static method share a name. Inside the class the bare name finds the
    // method, hence the vantoro:: qualifier on the type.
    unSubscribes.push_back(events.Subscribe<vantoro::EnterFootBallSelectTeamEvent>(
        this, [](const vantoro::EnterFootBallSelectTeamEvent&) { EnterFootBallSelectTeamEvent(); }));
    unListens.push_back(net.Listen<msg::MsgEnterSoccerGroundResp>(this, &FootBallFieldControll::EnterSoccerGroundResp));
    unListens.push_back(net.Listen<msg::MsgSoccerGroundPush>(this, &FootBallFieldControll::SoccerGroundPush));
    unListens.push_back(net.Listen<msg::MsgQuitSoccerGroundResp>(this, &FootBallFieldControll::QuitSoccerGroundResp));
    unSubscribes.push_back(events.Subscribe<ExitSceneEvent>(this, [this] { ExitScene(); }));
    unListens.push_back(net.Listen<msg::MsgLeaveScenceResp>(this, &FootBallFieldControll::LeaveScenceResp));
}

// Both lists are swapped for empty ones before the handles run, so a second call finds nothing to
// release.
void FootBallFieldControll::Destroy() {
    for (const auto& release : std::exchange(unSubscribes, {})) release();
    for (const auto& release : std::exchange(unListens, {})) release();
}

// Null while the own avatar does not exist or has no FootBallFieldCom.
FootBallFieldCom* FootBallFieldControll::Roster() {
    auto* avatar = OwnAvatar();
    return avatar ? avatar->GetComponent<FootBallFieldCom>() : nullptr;
}

void FootBallFieldControll::QuitFootBallRange() {
    if (auto* roster = Roster()) roster->ClearInfo();
    if (FindPlayer(BALL_NET_ID)) SceneStateTool::DestroyPlayerEntities(std::string(BALL_NET_ID));
}

// ---- Range ----

void FootBallFieldControll::EnterSGRangeReq(const EnterSGRangeReqEvent& notice) {
    // Leaving after an entry is settled locally, by emptying the roster and removing the ball; no
    // request goes out. An entry asks the server, and a refusal is only shown as a toast.
    if (_isFootBallScope && !notice.IsEnter) {
        QuitFootBallRange();
    } else {
        msg::MsgEnterSGRangeReq request;
        request.mutable_req()->set_uid(OwnUid());
        Vantoro::Init().Net->SendAndListen<msg::MsgEnterSGRangeResp>(
            request, this, [](const msg::MsgEnterSGRangeResp& reply) {
                if (reply.codemsg().code() != 200) Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
            });
    }
    // Follows the notice at once, without waiting for the reply, so that a leave arriving before
    // the reply still takes the branch above.
    _isFootBallScope = notice.IsEnter;
}

void FootBallFieldControll::EnterFootBallSelectTeamEvent() {
    auto* roster = Roster();
    // The panel is built from the roster's team data, so without a roster it is not opened.
    if (!roster) return;
    Vantoro::Init().UIRoot->Show<ConfirmFootBallPanel>({{"teamData", roster->FootBallFieldTeam}});
}

// ---- Joining and leaving a side ----

void FootBallFieldControll::EQSoccerGroundReq(const EQSoccerGroundReqEvent& request) {
    if (request.IsEnter) {
        msg::MsgEnterSoccerGroundReq enter;
        enter.mutable_req()->set_uid(request.UID);
        enter.set_red(request.IsRed);
        // Kept because EnterSoccerGroundResp takes the side for the own roster entry from here,
        // not from the reply. It is set before the request is sent.
        isRed = request.IsRed;
        Vantoro::Init().Net->Send(enter);
        VantoLog::Debug(std::string("进入足球场  队伍:") + TrueFalse(isRed));
    } else {
        msg::MsgQuitSoccerGroundReq quit;
        quit.mutable_req()->set_uid(request.UID);
        // The exit point has locked the reports before asking.
        _isQuitting = true;
        Vantoro::Init().Net->Send(quit);
        VantoLog::Debug(std::string("退出足球场  队伍:") + TrueFalse(isRed));
    }
}

// Three outcomes: a granted join with an avatar puts the user on the pitch, an error code shows a
// toast, and a granted join without an avatar changes nothing on the pitch. The confirm panel is
// closed after each of them.
void FootBallFieldControll::EnterSoccerGroundResp(const msg::MsgEnterSoccerGroundResp& reply) {
    auto* avatar = OwnAvatar();
    if (reply.codemsg().code() == 200 && avatar) {
        Vantoro::Init().Event->FireNow(ClearTeamRoomInfoCommand{});
        Vantoro::Init().Event->FireNow(ConstraintClearPlayerPosEvent{});
        SetPlace(*avatar, PlayerPlace::FootBall);
        // The own player is entered here because SoccerGroundPush skips the own uid on a Joined
        // push. It must come before the chat panel is shown, which is handed the team data.
        if (auto* roster = avatar->GetComponent<FootBallFieldCom>())
            roster->AddPlayer(AccountManager::Instance().AccountInfo, isRed);
        PlaceOwnAvatar(PlaceOnPitch(reply.posx(), reply.posy()));
        Vantoro::Init().UIRoot->Hide<PlayerChatSystem>();
        if (auto* roster = avatar->GetComponent<FootBallFieldCom>()) {
            Vantoro::Init().UIRoot->Show<FootBallChatPanel>(
                {{"PlayerInfo", roster->FootBallFieldTeam}, {"Groundid", reply.groundid()}});
        }
        VantoLog::Debug(std::string("自己进入足球场 isRed:") + TrueFalse(isRed));
    } else if (reply.codemsg().code() != 200) {
        Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
    }
    if (Vantoro::Init().UIRoot->GetTargetPanelIsOpen<ConfirmFootBallPanel>())
        Vantoro::Init().UIRoot->Hide<ConfirmFootBallPanel>();
}

// A refused quit leaves place, position and panels as they were and only gives up its hold on the
// reports. A granted one undoes the join: place back to Nil, match chat closed, ordinary chat
// open, avatar moved to the position in the reply.
void FootBallFieldControll::QuitSoccerGroundResp(const msg::MsgQuitSoccerGroundResp& reply) {
    // Cleared on both paths and before ReleaseReports, which would otherwise still see a quit
    // under way and keep the lock.
    _isQuitting = false;
    if (reply.codemsg().code() != 200) {
        Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
        // The exit point locked the reports before asking; left locked, the others would see the user frozen.
        ReleaseReports();
        return;
    }
    auto* avatar = OwnAvatar();
    if (avatar) SetPlace(*avatar, PlayerPlace::Nil);
    Vantoro::Init().UIRoot->Hide<FootBallChatPanel>();
    if (!Vantoro::Init().UIRoot->GetTargetPanelIsOpen<PlayerChatSystem>())
        Vantoro::Init().UIRoot->Show<PlayerChatSystem>();
    const Vec3 position = PlaceOnPitch(reply.posx(), reply.posy());
    // The order matters: the avatar is moved first, then PushPlayerPosEvent is fired, and only
    // then is the lock given up, so the position off the pitch is in place before ordinary reports
    // resume.
    PlaceOwnAvatar(position);
    Vantoro::Init().Event->FireNow(PushPlayerPosEvent{});
    ReleaseReports();
    VantoLog::Debug(
        fmt::format("自己退出足球场  playerPos:({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z));
}

// ---- Leaving the space ----

void FootBallFieldControll::ExitScene() {
    auto* avatar = OwnAvatar();
    // Off the pitch there are no reports to hold, so neither the flag nor the lock is touched.
    if (!avatar || IsNil(*avatar)) return;
    // The server takes a leaver off the pitch, and refuses each report that comes after the leave.
    _isLeavingSpace = true;
    Vantoro::Init().Event->FireNow(FootBallMoveLockEvent{.IsLock = true});
}

// For example, a quit is answered while a leave is pending: _isQuitting is false but
// _isLeavingSpace is true, so the lock stays. If the leave is then refused, LeaveScenceResp clears
// the second flag and this call unlocks.
void FootBallFieldControll::ReleaseReports() const {
    // A quit from the exit point and a leave of the space may both be under way: the reports go again once neither is.
    if (!_isLeavingSpace && !_isQuitting) Vantoro::Init().Event->FireNow(FootBallMoveLockEvent{.IsLock = false});
}

void FootBallFieldControll::LeaveScenceResp(const msg::MsgLeaveScenceResp& reply) {
    // Reads and clears the flag in one step. The old value tells a leave that ExitScene locked for
    // from one that began off the pitch, whose refusal must not send an unlock.
    const bool asked = std::exchange(_isLeavingSpace, false);
    if (reply.codemsg().code() != 200) {
        // Still in the space, and on the pitch.
        if (asked) ReleaseReports();
        return;
    }
    auto* avatar = OwnAvatar();
    // A granted leave matters here only to a user still on the pitch. This method does not release
    // the lock again after a granted leave.
    if (!avatar || IsNil(*avatar)) return;
    // Also when the server moves the user without being asked.
    Vantoro::Init().Event->FireNow(FootBallMoveLockEvent{.IsLock = true});
    // The match's room shares the one team channel with the team rooms, which the change of space is about to leave.
    if (Vantoro::Init().UIRoot->GetTargetPanelIsOpen<FootBallChatPanel>())
        Vantoro::Init().UIRoot->Hide<FootBallChatPanel>();
}

// ---- The roster ----

void FootBallFieldControll::SoccerGroundPush(const msg::MsgSoccerGroundPush& push) {
    // The push's index selects the kind of change, and a value outside the enum falls to the
    // default branch and is ignored. May be null here; each branch copes with that.
    auto* roster = Roster();
    switch (static_cast<RosterChange>(push.index())) {
        case RosterChange::Joined:
            for (const auto& player : push.players()) {
                const auto& uid = player.player().base().uid();
                // The own join is handled by EnterSoccerGroundResp; handling it here too would
                // repeat it.
                if (uid == OwnUid()) continue;
                SetRedBlueTeam(player);
                Element(player);
                // Looked up again after the two calls instead of relying on the pointer taken at
                // the top.
                roster = Roster();
                if (!roster) continue;
                const auto entry = roster->FootBallFieldTeam->find(uid);
                // Element adds nothing when the player has no avatar here, so the entry can be
                // missing; the chat panel is then not told.
                if (entry == roster->FootBallFieldTeam->end()) continue;
                Vantoro::Init().Event->FireNow(
                    FootBallChatPanelRefEvent{.FootBallFileldTeamInfo = entry->second, .IsRemove = false});
                VantoLog::Debug(
                    fmt::format("SoccerGroundPush 玩家：{}进入足球场", entry->second->BasePlayer.nickname()));
            }
            break;
        case RosterChange::Left:
            for (const auto& player : push.players()) {
                const auto& profile = player.player().base();
                // Done before the own uid is skipped, so the user's own entry goes as well. Place
                // and position of the own avatar are left to QuitSoccerGroundResp.
                if (roster) roster->RemovePlayer(profile.uid());
                if (profile.uid() == OwnUid()) continue;
                // A leaver who has no avatar here only leaves the roster.
                auto* avatar = FindPlayer(profile.uid());
                if (!avatar) continue;
                SetPlace(*avatar, PlayerPlace::Nil);
                VantoLog::Debug(fmt::format("SoccerGroundPush 玩家：{}退出足球场", profile.nickname()));
                // Built from the push because the roster entry has just been removed. IsRed is
                // false whatever side the player was on, so handlers cannot read the side from a
                // removal.
                auto left = std::make_shared<FootBallFileldTeamInfo>(
                    FootBallFileldTeamInfo{.IsRed = false, .BasePlayer = profile});
                Vantoro::Init().Event->FireNow(
                    FootBallChatPanelRefEvent{.FootBallFileldTeamInfo = left, .IsRemove = true});
                PlaceOther(profile.uid(), PlaceOnPitch(player.player().posx(), player.player().posy()));
            }
            break;
        case RosterChange::Refresh:
            // Unlike Joined, a refresh includes the own uid, moves nobody and sends no notice to
            // the chat panel.
            for (const auto& player : push.players()) Element(player);
            break;
        default:
            break;
    }
}

// Marks another player's avatar as on the pitch and moves it there. The side is only logged;
// Element is what stores it.
void FootBallFieldControll::SetRedBlueTeam(const msg::soccerPlayer& player) {
    const auto& uid = player.player().base().uid();
    auto* avatar = FindPlayer(uid);
    if (!avatar || uid == OwnUid()) return;
    VantoLog::Debug(fmt::format("MsgSoccerGroundPush SetRedBlueTeam 玩家：{}进入足球场  red:{} ",
                                avatar->GetSceneObject().Name(), TrueFalse(player.isred())));
    if (IsNil(*avatar)) SetPlace(*avatar, PlayerPlace::FootBall);
    PlaceOther(uid, PlaceOnPitch(player.player().posx(), player.player().posy()));
}

void FootBallFieldControll::Element(const msg::soccerPlayer& player) {
    const auto& uid = player.player().base().uid();
    auto* own = OwnAvatar();
    // The own avatar is taken from the world's player entity, others by net ID. The roster is the
    // own avatar's in both cases.
    auto* avatar = uid == OwnUid() ? own : FindPlayer(uid);
    auto* roster = own ? own->GetComponent<FootBallFieldCom>() : nullptr;
    if (!avatar || !roster) return VantoLog::error("Element 获取不到指定实体!");
    // Only a Nil place is overwritten; an avatar that already has another place keeps it.
    if (IsNil(*avatar)) SetPlace(*avatar, PlayerPlace::FootBall);
    // A copy, since the push is const. The model and name that the avatar carries here replace
    // those sent by the server, so the roster matches what the scene shows.
    msg::basePlayer profile = player.player().base();
    if (const auto* model = avatar->GetComponent<CharacterModelCom>()) profile.set_model(model->bodyID);
    if (const auto* info = avatar->GetComponent<CharacterInfoCom>()) profile.set_nickname(info->name);
    roster->AddPlayer(profile, player.isred());
}

}  // namespace vantoro
