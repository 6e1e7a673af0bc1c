#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/core/release_handle.h"

namespace vantoro {

struct FootBallEffectEvent;

/// On the pitch model: plays the effects at the goal end where a goal was scored and stops those at the other. An
/// effect plays while its object is active, for one burst.
class FootBallField final : public Behaviour {
public:
    static constexpr float BURST_SECONDS = 3;

    void ShowEffect(const FootBallEffectEvent& goal);

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;
    Routine StopLater(Ref<SceneObject> right, Ref<SceneObject> left);

    /// At the high-z goal.
    Ref<SceneObject> _upRightEffect;
    Ref<SceneObject> _upLeftEffect;
    /// At the low-z goal.
    Ref<SceneObject> _belowRightEffect;
    Ref<SceneObject> _belowLefEffect;
    UnSubscribe _effectUnSubscribe;
    RoutineHandle _burst;
};

}  // namespace vantoro
