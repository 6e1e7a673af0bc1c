/*
 * Turns the stick's axes into the own avatar's move direction on each fixed step and reports where
 * the avatar is. Steer writes direction, position and rotation into CharacterMoveCom; from there
 * each step adds a sample to four parallel lists, which SendPos sends as one batch when the
 * countdown ends. On the football field single positions go out in a message of their own instead.
 * A ConstraintPlayPosEvent overrides all this: it places the avatar, drops the collected samples
 * and holds the steps back briefly.
 */
#include "world/systems/player_move_controller.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "framework/core/app_const.h"
#include "framework/core/conversions.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"
#include "world/components/avatar_markers.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_move_com.h"
#include "world/components/game_joystick.h"
#include "world/components/place_com.h"

namespace vantoro {
namespace {

/// Where the avatar's capsule sits on an avatar that came without a controller.
const Vec3 CONTROLLER_CENTER{0, 1, 0};
/// The smallest move and turn that is worth a report.
constexpr double MIN_MOVE = 0.0001;
constexpr float MIN_TURN = 0.01f;
/// Height of a stage over the floor, where the public microphone puts its anchors.
constexpr float STAGE_HEIGHT = 0.6f;

bool IsSeated(const IEntity& player) {
    return player.HasComponent<ChairPosCom>();
}

// An avatar that brings its own controller keeps that controller's centre.
CharacterController& ControllerOf(SceneObject& avatar) {
    if (auto* controller = avatar.GetComponent<CharacterController>()) return *controller;
    auto& controller = avatar.AddComponent<CharacterController>();
    controller.SetCenter(CONTROLLER_CENTER);
    return controller;
}

}  // namespace

void PlayerMoveController::Start() {
    BasePlayerController::Start();
    auto& net = *Vantoro::Init().Net;
    auto& events = *Vantoro::Init().Event;
    unListen.push_back(net.Listen<msg::MsgOpenMCPush>(this, &PlayerMoveController::NationalOpenMCPushCallBack));
    unListen.push_back(net.Listen<msg::MsgSoccerMoveResp>(this, &PlayerMoveController::SoccerMoveResp));
    _unSubscribesList.push_back(events.Subscribe<FootBallMoveLockEvent>(
        this, [this](const FootBallMoveLockEvent& lock) { _isLock = lock.IsLock; }));
    _unSubscribesList.push_back(
        events.Subscribe<ConstraintPlayPosEvent>(this, &PlayerMoveController::ConstraintPlayPos));
    _unSubscribesList.push_back(events.Subscribe<ConstraintClearPlayerPosEvent>(this, [this] {
        ClearPlayerPos();
        // Restarting the countdown gives the next batch its full length.
        count = interval;
    }));
    _unSubscribesList.push_back(events.Subscribe<PushPlayerPosEvent>(this, &PlayerMoveController::PushPos));
    lockFrame = 0;
    // The stick is kept from the first Start, so a later one does not add the handlers twice.
    if (_joystick) return;
    auto* holder = GameJoystick::Init();
    if (!holder || !holder->Joystick) return VantoLog::Debug("这个场景没有摇杆");
    _joystick = holder->Joystick;
    _joystick->moved.Add(this, &PlayerMoveController::OnJoystickMove);
    // Not filtered by state: the axes return to zero even for a seated or wandering avatar, whose
    // moves are ignored. The pauses of the auto-wander rely on this.
    _joystick->moveEnded.Add(this, [this] { _axesPos = Vec2(0); });
}

// The lists are emptied after the release, so that a later Start and Destroy do not call spent
// handles.
void PlayerMoveController::Destroy() {
    BasePlayerController::Destroy();
    for (auto& release : unListen) release();
    for (auto& release : _unSubscribesList) release();
    unListen.clear();
    _unSubscribesList.clear();
}

void PlayerMoveController::OnJoystickMove(Vec2 axes) {
    // Only while it wanders: the flag outlives a change of space, after which it does not.
    const auto* player = Player();
    if (player && (IsSeated(*player) || player->HasComponent<PlayerFreeMoveCom>())) return;
    _axesPos = axes;
}

void PlayerMoveController::PlayerStepUpdate(IEntity& player) {
    // With lockFrame at -2 the first step raises it to -1 and stops here; the second raises it to
    // 0 and goes on.
    if (lockFrame < 0 && ++lockFrame < 0) return;
    if (IsSeated(player)) return;
    Steer(player, false);

    const auto& move = *player.GetComponent<CharacterMoveCom>();
    // The messages count in ground coordinates: their y is the world's z, and the height travels
    // as z in the batches.
    const int posX = DataMapper::MapPos2Int(move.characterPos.x);
    const int posY = DataMapper::MapPos2Int(move.characterPos.z);
    const int rotY = DataMapper::MapPos2Int(move.characterRot.y);
    if (player.GetComponent<PlaceCom>()->CurPlayerPlace == PlayerPlace::FootBall) {
        // The lock stops the reports only; Steer has already run for this step.
        if (_isLock) return;
        if (--footBallMoveInterval <= 0) {
            SoccerMoveReq(posX, posY, rotY);
            footBallMoveInterval = footBallinterval;
        }
        return;
    }
    AddSample(move.characterPos, move.characterRot.y);
    if (--count <= 0) {
        SendPos(false);
        // Cleared even when SendPos found the avatar still and sent nothing, so a batch holds no
        // samples from earlier intervals.
        ClearPlayerPos();
        count = interval;
    }
}

// On the ground the direction is flat and follows the stick. In the air the last ground direction
// stays and only y sinks, so after normalising a (1, 0, 0) with y at -1 becomes about (0.71,
// -0.71, 0). With a negative x or z the fall is left out, unless alwaysFall is set.
void PlayerMoveController::Steer(IEntity& player, bool alwaysFall) {
    auto& avatar = player.GetSceneObject();
    const auto& controller = ControllerOf(avatar);
    auto& move = *player.GetComponent<CharacterMoveCom>();
    const Vec3 position = avatar.Position();
    if (controller.IsGrounded()) {
        _dir = Vec3(_axesPos.x, 0, _axesPos.y);
    } else if (alwaysFall || (position.x >= 0 && position.z >= 0)) {
        _dir.y -= AppConst::Gravity * Time::Delta();
    }
    // A unit vector: the stick steers, and how far it is pushed does not change the speed.
    move.moveDirection = Normalized(_dir);
    // This is the position before the new direction takes effect, as PlayerMoveBehavior does the
    // moving.
    move.characterPos = position;
    move.characterRot = avatar.EulerAngles();
}

void PlayerMoveController::AddSample(Vec3 position, float yaw) {
    listX.push_back(DataMapper::MapPos2Int(position.x));
    listY.push_back(DataMapper::MapPos2Int(position.z));
    listZ.push_back(DataMapper::MapPos2Int(position.y));
    listRotY.push_back(DataMapper::MapPos2Int(yaw));
}

void PlayerMoveController::SendPos(bool isSpecial) {
    const auto* player = Player();
    if (!player) return;
    const auto& move = *player->GetComponent<CharacterMoveCom>();
    // Compared with the last report, not the last step, so slow drift adds up: at 0.00004 a batch,
    // the third reaches 0.00012 and is sent. A special report skips this test but still needs a
    // sample.
    const bool still = glm::distance(glm::dvec3(move.characterPos), glm::dvec3(oldPos)) < MIN_MOVE &&
                       glm::distance(move.characterRot, oldRot) < MIN_TURN;
    if ((still && !isSpecial) || listX.empty()) return;
    oldPos = move.characterPos;
    oldRot = move.characterRot;

    msg::MsgPosReq request;
    request.mutable_req()->set_uid(player->NetID());
    for (std::size_t i = 0; i < listX.size(); ++i) {
        auto& pos = *request.add_allpos();
        pos.set_posx(listX[i]);
        pos.set_posy(listY[i]);
        pos.set_posz(listZ[i]);
        pos.set_rotation(listRotY[i]);
    }
    Vantoro::Init().Net->Send(request);
}

// The four lists are filled and cleared together, because SendPos indexes all of them by the
// length of listX.
void PlayerMoveController::ClearPlayerPos() {
    listX.clear();
    listY.clear();
    listZ.clear();
    listRotY.clear();
}

// Reports at once, together with the samples gathered so far. Steer comes first so that the added
// sample holds the current position. The countdown is not restarted, so the next regular batch may
// be shorter.
void PlayerMoveController::PushPos() {
    auto* player = Player();
    if (!player) return;
    Steer(*player, true);
    const auto& move = *player->GetComponent<CharacterMoveCom>();
    AddSample(move.characterPos, move.characterRot.y);
    SendPos(true);
    ClearPlayerPos();
}

void PlayerMoveController::SoccerMoveReq(int PosX, int PosY, int RotY) {
    msg::MsgSoccerMoveReq request;
    request.mutable_req()->set_uid(AccountManager::Instance().Uid());
    auto& pos = *request.mutable_sm();
    pos.set_posx(PosX);
    pos.set_posy(PosY);
    pos.set_rotation(RotY);
    Vantoro::Init().Net->Send(request);
}

void PlayerMoveController::SoccerMoveResp(const msg::MsgSoccerMoveResp& resp) {
    // Success stays silent; any other code is logged and shown to the user.
    if (resp.codemsg().code() == 200) return;
    VantoLog::error(fmt::format("SoccerMoveResp:{}", resp.codemsg().code()));
    Vantoro::Init().UIToast->ToastErrorCode(resp.codemsg());
}

void PlayerMoveController::ConstraintPlayPos(const ConstraintPlayPosEvent& constraint) {
    auto* player = Player();
    if (constraint.ConstraintObjects != ConstraintObject::Player || !player) return;
    auto& move = *player->GetComponent<CharacterMoveCom>();
    // Positions queued before the jump no longer apply.
    move.CharacterRotQueue.clear();
    move.CharacterPosQueue.clear();
    move.CompensatePosQueue.clear();
    move.characterPos = constraint.ConstraintPos;
    // Only a seated avatar takes the rotation into its component here; otherwise the next Steer
    // reads it from the scene object.
    if (const auto* own = Vantoro::Init().EcsWorld->GetPlayerEntity(); own && IsSeated(*own)) {
        move.characterRot = constraint.ConstraintRot;
    }
    // The old position stays, so that the next batch reports the jump.
    oldRot = move.characterRot;
    ClearPlayerPos();
    player->GetSceneObject().SetPosition(constraint.ConstraintPos);
    player->GetSceneObject().SetRotation(FromEuler(constraint.ConstraintRot));
    // Holds back one fixed step, so steering and sampling resume on the second one.
    lockFrame = -2;
    const auto& at = constraint.ConstraintPos;
    VantoLog::Debug(fmt::format("强刷自己位置:({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z));
}

void PlayerMoveController::NationalOpenMCPushCallBack(const msg::MsgOpenMCPush& push) {
    if (!push.has_base() || push.base().uid() != AccountManager::Instance().Uid()) return;
    // Raised as an event, so the handler subscribed in Start places the avatar and other
    // subscribers learn of it too. The pushed y becomes the world's z, and the height is 0.6 on
    // stage and 0 off it.
    Vantoro::Init().Event->FireNow(ConstraintPlayPosEvent{
        .ConstraintPos = Vec3(DataMapper::MapPos2Float(push.posx()), push.onstage() ? STAGE_HEIGHT : 0,
                              DataMapper::MapPos2Float(push.posy())),
        .ConstraintObjects = ConstraintObject::Player,
        .ConstraintRot = Vec3(0)});
}

}  // namespace vantoro
