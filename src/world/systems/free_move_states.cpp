/*
 * Builds the table of headings and runs the whirl that turns the avatar through them. The whirl's
 * routine steps through the table and writes each heading into CharacterMoveCom as a move
 * direction, while Update repeats the current one every frame. The routine signals its end through
 * isStartRotate, and Update then picks the next state.
 */
#include "world/systems/free_move_states.h"

#include "engine/core/random.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_move_com.h"
#include "world/components/game_joystick.h"

namespace vantoro {
namespace {

constexpr int QUARTERS = 4;
constexpr int CIRCLES = 3;
/// Between two headings of a whirl: less than a frame, so about one a frame.
constexpr float WHIRL_STEP_SECONDS = 0.01f;

constexpr std::array<Vec3, QUARTERS> STARTS{Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(-1, 0, 0)};

void TellJoystickMoveStarted() {
    if (auto* holder = GameJoystick::Init(); holder && holder->Joystick) holder->Joystick->moveStarted();
}

}  // namespace

FreeMoveGlobals::FreeMoveGlobals() {
    for (int quarter = 0; quarter < QUARTERS; ++quarter) {
        const Vec3 start = STARTS[quarter], end = STARTS[(quarter + 1) % QUARTERS];
        for (int k = 0; k <= static_cast<int>(POINTNUM); ++k) {
            // Interpolates along a straight line, so headings between the ends are shorter than 1:
            // quarter 0 at k = 5 gives (0.5, 0, 0.5). They are normalized when used.
            _points[quarter].push_back(glm::mix(start, end, static_cast<float>(k) / POINTNUM));
        }
    }
    StateMachine.Add<FreeMove_MoveState>();
    StateMachine.Add<FreeMove_IdleState>();
    StateMachine.Add<FreeMove_WhirlState>(*this);
    StateMachine.Change<FreeMove_IdleState>();
}

FreeMoveGlobals::PointPos FreeMoveGlobals::QuarterOf(float yaw) {
    if (yaw < 0 || yaw >= 360) return PointPos::FirstQuartile;
    // A yaw of 100 gives 100 / 90 = 1.11, cut to 1, the second quarter.
    return PointPos{static_cast<int>(yaw / 90)};
}

FreeMoveGlobals::PointPos FreeMoveGlobals::Next(PointPos quarter) {
    return PointPos{(static_cast<int>(quarter) + 1) % QUARTERS};
}

void FreeMove_WhirlState::Begin() {
    auto* player = _globals._playerEntity.Get();
    // Without an avatar the state is left before any routine starts.
    if (!player) return _globals.StateMachine.Change<FreeMove_MoveState>();
    const auto* ani = player->GetComponent<CharacterAniCom>();
    if (!ani || ani->AniState() != CharacterAnimEnum::run) TellJoystickMoveStarted();
    _whirl = StartRoutine(this, Whirl());
}

void FreeMove_WhirlState::Update() {
    // Whirl only clears the flag; the state is changed here, outside the routine that End stops.
    if (!isStartRotate) {
        if (random::Range(0, 100) < 50) return _globals.StateMachine.Change<FreeMove_IdleState>();
        return _globals.StateMachine.Change<FreeMove_MoveState>();
    }
    auto* player = _globals._playerEntity.Get();
    if (auto* move = player ? player->GetComponent<CharacterMoveCom>() : nullptr)
        move->moveDirection = Normalized(curRo);
}

void FreeMove_WhirlState::End() {
    // A whirl that is cut short, by switching off, stops turning the avatar.
    _whirl.Stop();
    // Reset for the next Begin, because the same state object is entered again; left false, the
    // next whirl would end on its first Update.
    isStartRotate = true;
    curRo = Vec3(0);
}

Routine FreeMove_WhirlState::Whirl() {
    co_await Seconds(WHIRL_STEP_SECONDS);
    for (int circle = 0; circle < CIRCLES; ++circle) {
        // The avatar and its yaw are read anew for each circle, so every circle begins from where
        // the avatar then faces.
        const auto* player = _globals._playerEntity.Get();
        const float yaw = player ? player->GetSceneObject().EulerAngles().y : 0;
        // Starts with the quarter after the current one: yaw 100 is in quarter 1, so the circle
        // runs 2, 3, 0, 1. That makes 4 × 11 = 44 headings a circle and 132 in all.
        auto quarter = FreeMoveGlobals::Next(FreeMoveGlobals::QuarterOf(yaw));
        for (int turn = 0; turn < QUARTERS; ++turn, quarter = FreeMoveGlobals::Next(quarter)) {
            for (const Vec3 point : _globals.Points(quarter)) {
                ChangeRotate(point);
                co_await Seconds(WHIRL_STEP_SECONDS);
            }
        }
    }
    isStartRotate = false;
    co_await NextFrame();
}

void FreeMove_WhirlState::ChangeRotate(Vec3 point) {
    curRo = point;
    auto* player = _globals._playerEntity.Get();
    if (auto* move = player ? player->GetComponent<CharacterMoveCom>() : nullptr)
        move->moveDirection = Normalized(point);
}

}  // namespace vantoro
