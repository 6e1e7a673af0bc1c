#pragma once

#include "framework/core/ecs/system.h"

namespace vantoro {

/// Drives each avatar's body animator from its animation state on every frame: idle breathes, walking swings the
/// limbs, seated plays the pose of the seat. An avatar without a body or an animator yet is passed over. Owned by the
/// world of a space; main thread.
class PeopleAnimationBehavior final : public BaseBehavior {
public:
    bool IsCareEntity(const IEntity& entity) const override;
    void Update(const EntitySet& entities) override;

    static void SetAniState(const IEntity& avatar);
};

}  // namespace vantoro
