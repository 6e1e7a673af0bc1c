#pragma once

#include "framework/core/ecs/entity.h"

namespace vantoro {

/// The heart over an avatar, shown for as long as the avatar has this.
struct AppearHeartCom final : IComponent {
    static constexpr char HEART_EFFECT_PATH[] = "world/effects/heart.glb";

    /// Shows the heart over `parent`, making it the first time.
    void EffectShow(SceneObject& parent);
    /// Destroys the heart.
    void Reset() override;

    Ref<SceneObject> _rotateHeartEffect;
};

}  // namespace vantoro
