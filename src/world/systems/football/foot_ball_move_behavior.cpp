/*
 * Moves each football entity along the path held in its FootBallCom and reacts to the state set
 * there. Every frame it turns the ball, moves it, then looks at the state: Goal starts two timed
 * routines, Normal settles the ball at once. The two routine handles belong to the behaviour, and
 * StopShow ends both before a new state takes over.
 */
#include "world/systems/football/foot_ball_move_behavior.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "session/launch/game_space_info.h"
#include "world/components/foot_ball_com.h"

namespace vantoro {

bool FootBallMoveBehavior::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<FootBallCom>();
}

void FootBallMoveBehavior::Update(const EntitySet& entities) {
    for (IEntity& entity : entities) {
        auto* com = entity.GetComponent<FootBallCom>();
        auto& transform = entity.GetSceneObject();
        // Rotation comes first because it aims from the ball's position before this frame's move.
        FootBallRotate(transform, *com);
        FootBallMove(transform, *com);
        FootBallAnim(entity);
    }
}

void FootBallMoveBehavior::Destroy() {
    StopShow();
}

void FootBallMoveBehavior::FootBallRotate(SceneObject& transform, FootBallCom& com) {
    const auto frame = com.GetFrame();
    // Steps of 0 and 1 leave the ball as it is.
    if (!frame || *frame < 2) return;
    const Vec3 towards = com.FrameEndPoint - transform.Position();
    // A ball already at the end point gives a zero vector, which has no direction to look in, so
    // it keeps its heading.
    if (towards != Vec3(0)) transform.SetRotation(LookRotation(towards));
    transform.Rotate(Vec3(-1, 0, 0) * (static_cast<float>(*frame) * FootBallCom::RotCoefficient));
}

void FootBallMoveBehavior::FootBallMove(SceneObject& transform, FootBallCom& com) {
    if (const auto point = com.GetPosPoint()) transform.SetPosition(*point);
}

void FootBallMoveBehavior::FootBallAnim(IEntity& entity) {
    GoalExpression(entity.GetSceneObject(), *entity.GetComponent<FootBallCom>());
}

void FootBallMoveBehavior::GoalExpression(SceneObject& ball, FootBallCom& com) {
    switch (com.CurFootBallState()) {
        case FootBallState::Goal:
            // A show still running from an earlier goal would otherwise drop or settle the ball in
            // the middle of this one.
            StopShow();
            // The show's routines end with the ball, should it be taken away first.
            _expressionCoroutine01 = StartRoutine(&com, DropBall(&ball));
            _expressionCoroutine02 = StartRoutine(&com, EndShow(&ball));
            break;
        case FootBallState::Normal:
            StopShow();
            SettleFootBall(ball);
            break;
        case FootBallState::Nil:
            return;
    }
    // Marks the state as handled. Left at Goal, it would restart the routines every frame, and the
    // 3 s wait would never run out.
    com.SetCurFootBallState(FootBallState::Nil);
}

void FootBallMoveBehavior::StopShow() {
    _expressionCoroutine01.Stop();
    _expressionCoroutine02.Stop();
}

Routine FootBallMoveBehavior::DropBall(Ref<SceneObject> ball) {
    co_await Seconds(SHOW_DROP_SECONDS);
    const bool autumn = GameSpaceInfo::Instance().CurrentColmarID == FootBallCom::AUTUMN_COLMAR;
    ball->SetPosition(autumn ? _defShowPosSquare_02 : _defShowPosSquare_01);
    ball->SetRotation(NO_ROTATION);
    if (auto* sphere = ball->GetComponent<SphereCollider>()) sphere->SetRadius(FootBallCom::SHOW_RADIUS);
    // Added only if missing, so the ball never gets a second body from here.
    if (!ball->GetComponent<RigidBody>()) ball->AddComponent<RigidBody>();
}

Routine FootBallMoveBehavior::EndShow(Ref<SceneObject> ball) {
    co_await Seconds(SHOW_END_SECONDS);
    // The body marks a drop that took place; without one there is nothing to settle.
    if (ball->GetComponent<RigidBody>()) SettleFootBall(*ball);
}

}  // namespace vantoro
