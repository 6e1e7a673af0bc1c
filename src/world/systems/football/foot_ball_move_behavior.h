#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/core/ecs/system.h"

namespace vantoro {

struct FootBallCom;

/// Plays the football's path, one point and one roll step a rendered frame, and stages the goal show: 3 s after a
/// goal the ball drops onto the pitch under physics, and 5 s after it the physics ends. Owned by the world of a
/// space. Main thread.
class FootBallMoveBehavior final : public BaseBehavior {
public:
    /// Where the ball drops from in the show, in the spring square and in the autumn one.
    static inline const Vec3 _defShowPosSquare_01{8.14f, 3.5f, 49.3f};
    static inline const Vec3 _defShowPosSquare_02{9, 3.5f, 24.8f};
    static constexpr float SHOW_DROP_SECONDS = 3;
    static constexpr float SHOW_END_SECONDS = 5;

    bool IsCareEntity(const IEntity& entity) const override;
    void Update(const EntitySet& entities) override;
    void Destroy() override;

private:
    static void FootBallRotate(SceneObject& transform, FootBallCom& com);
    static void FootBallMove(SceneObject& transform, FootBallCom& com);
    void FootBallAnim(IEntity& entity);
    void GoalExpression(SceneObject& ball, FootBallCom& com);
    void StopShow();

    static Routine DropBall(Ref<SceneObject> ball);
    static Routine EndShow(Ref<SceneObject> ball);

    RoutineHandle _expressionCoroutine01;
    RoutineHandle _expressionCoroutine02;
};

}  // namespace vantoro
