/*
 * Hands out the queued path one entry per call, tracks the current and the previous state, and
 * returns the ball and the component to their initial condition on Reset.
 */
#include "world/components/foot_ball_com.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace vantoro {

void SettleFootBall(SceneObject& ball) {
    if (auto* sphere = ball.GetComponent<SphereCollider>()) sphere->SetRadius(FootBallCom::PLAY_RADIUS);
    if (auto* body = ball.GetComponent<RigidBody>()) body->Destroy();
}

void FootBallCom::Reset() {
    // A ball already being destroyed is left alone; only the reference to it is dropped.
    if (auto* ball = Ball.Get(); ball && !ball->IsDying()) {
        SettleFootBall(*ball);
        ball->SetRotation(NO_ROTATION);
    }
    Ball = nullptr;
    ClearQueues();
    FrameEndPoint = Vec3(0);
    // Set directly, since SetCurFootBallState would keep the replaced state in _last.
    _cur = FootBallState::Nil;
    _last = FootBallState::Nil;
}

std::optional<Vec3> FootBallCom::GetPosPoint() {
    if (BallPos.empty()) return std::nullopt;
    const Vec3 point = BallPos.front();
    BallPos.pop_front();
    return point;
}

std::optional<int> FootBallCom::GetFrame() {
    if (BallFrame.empty()) return std::nullopt;
    const int frame = BallFrame.front();
    BallFrame.pop_front();
    return frame;
}

void FootBallCom::ClearQueues() {
    BallPos.clear();
    BallFrame.clear();
}

void FootBallCom::SetCurFootBallState(FootBallState state) {
    // Going from Normal to Goal leaves Normal in _last; without this check a second Goal would
    // overwrite it with Goal.
    if (state == _cur) return;
    _last = _cur;
    _cur = state;
}

}  // namespace vantoro
