/*
 * Makes the own avatar wander by writing headings into its CharacterMoveCom and raising the
 * stick's start and end signals. OpenFreeMove sets the flag and adds the PlayerFreeMoveCom, and
 * PlayerUpdate does nothing unless both are there. On each frame the steps are tried in a fixed
 * order: circles, wall, pause, new heading, clear way, turning away. The first that handles the
 * frame ends it, so the clocks of the later steps stand still meanwhile. PlayerMoveController
 * ignores stick moves while the component is present, but its Steer goes on writing the same move
 * direction.
 */
#include "world/systems/player_free_move_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/vantoro.h"
#include "world/components/avatar_markers.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_move_com.h"
#include "world/components/game_joystick.h"

namespace vantoro {
namespace {

/// How far ahead the way must be clear.
constexpr float LOOK_AHEAD = 2;
/// Walking, then standing until the pause window ends.
constexpr float WALK_BEFORE_PAUSE_SECONDS = 10;
/// A quarter turn along a wall this often.
constexpr float WALL_TURN_SECONDS = 1.5f;
constexpr float FIRST_WHIRL_AFTER_RESET_SECONDS = 15;

void RaiseMoveStart() {
    if (auto* holder = GameJoystick::Init(); holder && holder->Joystick) holder->Joystick->moveStarted();
}

void RaiseMoveEnd() {
    if (auto* holder = GameJoystick::Init(); holder && holder->Joystick) holder->Joystick->moveEnded();
}

// An avatar without an animation component counts as idle, so no moveEnded is raised for it, while
// each clear frame raises moveStarted again.
CharacterAnimEnum AniStateOf(const IEntity& player) {
    const auto* ani = player.GetComponent<CharacterAniCom>();
    return ani ? ani->AniState() : CharacterAnimEnum::idle;
}

}  // namespace

void PlayerFreeMoveController::Start() {
    BasePlayerController::Start();
    _openFreeMove = Vantoro::Init().Event->Subscribe<FreeMoveEVent>(this, &PlayerFreeMoveController::OpenFreeMove);
}

void PlayerFreeMoveController::Destroy() {
    BasePlayerController::Destroy();
    IsFreeMove = false;
    // The handle is taken out as it is called, so the member is empty afterwards.
    std::exchange(_openFreeMove, {})();
    ResetFreeMove();
}

void PlayerFreeMoveController::OpenFreeMove(const FreeMoveEVent& event) {
    IsFreeMove = event.IsOpenFreeMove;
    // Before the own avatar exists the flag alone is kept.
    auto* player = _playerEntity.Get();
    if (!player) return;
    if (IsFreeMove) {
        // A second switch-on keeps the component and only picks another heading.
        if (!player->HasComponent<PlayerFreeMoveCom>()) player->AddComponent<PlayerFreeMoveCom>();
        if (auto* move = player->GetComponent<CharacterMoveCom>()) RandomDir(*move);
        return;
    }
    if (player->HasComponent<PlayerFreeMoveCom>()) player->RemoveComponent<PlayerFreeMoveCom>();
    ResetFreeMove();
    // A whirl left running would take the first frames of the next switch-on, because
    // PlayerRotateState asks the machine before its own clock.
    if (freeMoveGlobals.StateMachine.Is<FreeMove_WhirlState>()) {
        freeMoveGlobals.StateMachine.Change<FreeMove_IdleState>();
    }
    if (AniStateOf(*player) != CharacterAnimEnum::idle) RaiseMoveEnd();
}

void PlayerFreeMoveController::ResetFreeMove() {
    _changeDir = false;
    _playerRandomDirTimer = 2;
    _rotateTimer = 0;
    _playerStopTimer = 12;
    _timer = 0;
    _rotTimer = 0;
    _agnTimer = 0;
    // The whirl clock runs on every wandering frame outside the circles, pauses included, so the
    // next circles start 15 seconds after a reset; later gaps are drawn from 8 to 20 seconds.
    _rotateRandomTimer = FIRST_WHIRL_AFTER_RESET_SECONDS;
    curPos = {0, 0, 1};
}

void PlayerFreeMoveController::PlayerUpdate(IEntity& player) {
    if (!IsFreeMove || !player.HasComponent<PlayerFreeMoveCom>()) return;
    auto* move = player.GetComponent<CharacterMoveCom>();
    if (!move) return;
    freeMoveGlobals._playerEntity = &player;
    freeMoveGlobals.StateMachine.Update();

    if (PlayerRotateState()) return;
    if (_playerFreeMoveState == PlayerFreeMoveState::AgainstWall && AgainstWallState(player, *move)) return;
    if (PlayerStop(player)) return;
    if (PlayerRandomDir(*move)) return;
    if (Ray(player)) {
        _changeDir = false;
        // Written again on every clear frame, since Steer in PlayerMoveController replaces it with
        // the stick's direction.
        move->moveDirection = curPos;
        if (AniStateOf(player) != CharacterAnimEnum::run) RaiseMoveStart();
        return;
    }
    ChangeDir(*move, FreeMoveGlobals::QuarterOf(player.GetSceneObject().EulerAngles().y));
}

// The frame that starts the circles still returns false and goes on to the steps below; the
// machine takes over on the next one.
bool PlayerFreeMoveController::PlayerRotateState() {
    auto& machine = freeMoveGlobals.StateMachine;
    if (machine.Is<FreeMove_WhirlState>()) return true;
    _rotateTimer += Time::Delta();
    if (_rotateRandomTimer <= _rotateTimer) {
        _rotateRandomTimer = random::Range(8.0f, 20.0f);
        _rotateTimer = 0;
        machine.Change<FreeMove_WhirlState>();
    }
    return false;
}

// Leaves the wall state once the ray is clear. Until then it heads for the last point of one
// quarter and moves on to the next quarter every 1.5 seconds. The frame ends here either way.
bool PlayerFreeMoveController::AgainstWallState(const IEntity& player, CharacterMoveCom& move) {
    if (Ray(player)) {
        _agnTimer = 0;
        _playerFreeMoveState = PlayerFreeMoveState::Normal;
        return true;
    }
    _agnTimer += Time::Delta();
    SetNextPoint(freeMoveGlobals.Points(_againstNextPoint).back(), move);
    if (_agnTimer >= WALL_TURN_SECONDS) {
        _agnTimer = 0;
        _lastPost = FreeMoveGlobals::Next(_lastPost);
        _againstNextPoint = _lastPost;
    }
    return true;
}

// One clock covers walk and pause: with _playerStopTimer at 12 the avatar walks until second 10
// and stands until second 12, when the clock restarts. The direction is not cleared here;
// moveEnded zeroes the axes in PlayerMoveController, whose Steer then writes a zero direction on
// the ground.
bool PlayerFreeMoveController::PlayerStop(const IEntity& player) {
    _timer += Time::Delta();
    if (_timer < WALK_BEFORE_PAUSE_SECONDS) return false;
    if (_timer >= static_cast<float>(_playerStopTimer)) {
        _timer = 0;
        _playerStopTimer = random::Range(12, 15);
    }
    if (AniStateOf(player) != CharacterAnimEnum::idle) RaiseMoveEnd();
    return true;
}

bool PlayerFreeMoveController::PlayerRandomDir(CharacterMoveCom& move) {
    _rotTimer += Time::Delta();
    if (_playerRandomDirTimer > _rotTimer) return false;
    _rotTimer = 0;
    _playerRandomDirTimer = random::Range(2.0f, 5.0f);
    RandomDir(move);
    return true;
}

// The index needs at least two points in a quarter; with five it runs from 0 to 3.
void PlayerFreeMoveController::RandomDir(CharacterMoveCom& move) {
    const auto quarter = PointPos{random::Range(0, 4)};
    const auto& points = freeMoveGlobals.Points(quarter);
    // Short of the last point, which is the next quarter's first.
    SetNextPoint(points[random::Range(0, static_cast<int>(points.size()) - 1)], move);
    RaiseMoveStart();
}

// The first call turns to a neighbouring quarter; another call before the way has been clear
// enters the wall state. The ray follows the avatar's forward, not the new heading, so it can
// still be blocked while the body turns.
void PlayerFreeMoveController::ChangeDir(CharacterMoveCom& move, PointPos quarter) {
    if (_changeDir) {
        _playerFreeMoveState = PlayerFreeMoveState::AgainstWall;
        _lastPost = FreeMoveGlobals::Next(_lastPost);
        _againstNextPoint = _lastPost;
        return;
    }
    _lastPost = quarter;
    _changeDir = true;
    // A quarter turn one way or the other.
    const bool isSecond = quarter == PointPos::SecondQuartile;
    const bool isFourth = quarter == PointPos::FourthlyQuartile;
    // From SecondQuartile or FourthlyQuartile the choice is between ThirdlyQuartile and
    // FirstQuartile; from the other two it is between SecondQuartile and FourthlyQuartile.
    const PointPos a = isSecond   ? PointPos::ThirdlyQuartile
                       : isFourth ? PointPos::FirstQuartile
                                  : PointPos::SecondQuartile;
    const PointPos b = isSecond   ? PointPos::FirstQuartile
                       : isFourth ? PointPos::ThirdlyQuartile
                                  : PointPos::FourthlyQuartile;
    const auto& points = freeMoveGlobals.Points(random::Range(0, 100) >= 51 ? a : b);
    SetNextPoint(points[random::Range(0, static_cast<int>(points.size()) - 1)], move);
}

// The point is read as a direction from the origin: (0, 0, 3) becomes the heading (0, 0, 1). So
// curPos holds a heading, not a position.
void PlayerFreeMoveController::SetNextPoint(Vec3 point, CharacterMoveCom& move) {
    curPos = Normalized(point);
    move.moveDirection = curPos;
}

bool PlayerFreeMoveController::Ray(const IEntity& player) {
    const auto& avatar = player.GetSceneObject();
    return !physics::Raycast({avatar.Position(), avatar.Forward()}, LOOK_AHEAD);
}

}  // namespace vantoro
