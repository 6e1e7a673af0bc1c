#pragma once

#include <deque>
#include <optional>

#include "engine/core/math.h"
#include "framework/core/ecs/entity.h"

namespace vantoro {

enum class FootBallState { Nil = 0, Normal = 1, Goal = 2 };

/// The football: the path that the server pushed and that is still to be played, one point and one roll step a frame,
/// and the state of the goal show. The ball entity's, made with it. Main thread.
struct FootBallCom final : IComponent {
    /// Units above the pitch of the ball's centre on every path point.
    static constexpr float DefFootBallY = 0.32f;
    /// Degrees of roll for each roll step.
    static constexpr float RotCoefficient = 30;
    /// Where the ball waits off the pitch after a goal.
    static inline const Vec3 DefPos{-10, DefFootBallY, -10};
    /// The ball's solid sphere while it plays and during the show.
    static constexpr float PLAY_RADIUS = 0.05f;
    static constexpr float SHOW_RADIUS = 0.33f;
    /// The colmar of the autumn pitch, whose goals and show place are not those of the others.
    static constexpr char AUTUMN_COLMAR[] = "102";

    /// Also puts the ball back as it was made, should a show have left it falling.
    void Reset() override;

    std::optional<Vec3> GetPosPoint();
    std::optional<int> GetFrame();
    void ClearQueues();

    FootBallState CurFootBallState() const { return _cur; }
    /// Remembers the state it replaces; setting the same state again changes nothing.
    void SetCurFootBallState(FootBallState state);
    FootBallState LastFootBallState() const { return _last; }

    std::deque<Vec3> BallPos;
    std::deque<int> BallFrame;
    /// The current path's last point, which the ball faces while it rolls.
    Vec3 FrameEndPoint{0};
    /// The ball's object, set as it is made.
    Ref<SceneObject> Ball;

private:
    FootBallState _cur = FootBallState::Nil;
    FootBallState _last = FootBallState::Nil;
};

/// Ends the goal show's physics on the ball: the small sphere, no rigid body.
void SettleFootBall(SceneObject& ball);

}  // namespace vantoro
