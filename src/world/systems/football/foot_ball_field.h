#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "framework/core/release_handle.h"

namespace vantoro {

struct FootBallEffectEvent;

/// On the pitch model: plays the effects at the goal end where a goal was scored and stops those at the other.
class FootBallField final : public Behaviour {
public:
    void ShowEffect(const FootBallEffectEvent& goal);

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    /// At the high-z goal.
    Ref<SceneObject> _upRightEffect;
    Ref<SceneObject> _upLeftEffect;
    /// At the low-z goal.
    Ref<SceneObject> _belowRightEffect;
    Ref<SceneObject> _belowLefEffect;
    UnSubscribe _effectUnSubscribe;
};

}  // namespace vantoro
