#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/state_machine.h"
#include "framework/core/ecs/entity.h"

namespace vantoro {

/// What auto-wander turns through: the four quarters of a turn by the avatar's yaw, each with the eleven headings
/// that sweep through it, and the small machine that runs the whirl. Part of `PlayerFreeMoveController`; main thread.
struct FreeMoveGlobals {
    enum class PointPos { FirstQuartile = 0, SecondQuartile = 1, ThirdlyQuartile = 2, FourthlyQuartile = 3 };
    /// The steps between a quarter's first heading and its last, which is the next one's first.
    static constexpr float POINTNUM = 10;

    /// Adds the states and enters the idle one.
    FreeMoveGlobals();

    /// [0, 90) is the first; a yaw outside [0, 360) counts as the first too.
    static PointPos QuarterOf(float yaw);
    static PointPos Next(PointPos quarter);
    const std::vector<Vec3>& Points(PointPos quarter) const { return _points[static_cast<int>(quarter)]; }

    vantoro::StateMachine StateMachine;
    /// The own avatar, as of the last frame.
    Ref<IEntity> _playerEntity;

private:
    std::array<std::vector<Vec3>, 4> _points;
};

/// No whirl runs.
class FreeMove_IdleState final : public State {};
class FreeMove_MoveState final : public State {};

/// Three full circles: each frame the next of the headings of four quarters in a row, three times over. It then
/// leaves for the idle or the move state, as a coin falls.
class FreeMove_WhirlState final : public State {
public:
    explicit FreeMove_WhirlState(FreeMoveGlobals& globals) : _globals(globals) {}

    void Begin() override;
    void Update() override;
    void End() override;

    /// The heading now.
    Vec3 curRo{0};
    /// Its routine has not finished.
    bool isStartRotate = true;

private:
    Routine Whirl();
    void ChangeRotate(Vec3 point);

    FreeMoveGlobals& _globals;
    RoutineHandle _whirl;
};

}  // namespace vantoro
