#pragma once

#include <string_view>

#include "framework/core/ecs/system.h"

namespace vantoro {

/// Shows the name plate over each rented tent and hides it over a free one, on every fixed step, after the tents'
/// details have been applied. Owned by the world of a space. Main thread.
class TentBehavior final : public BaseBehavior {
public:
    static constexpr char TENT_CANVAS[] = "TentCanvas";

    bool IsCareEntity(const IEntity& entity) const override;
    void StepUpdate(const EntitySet& entities) override;

    /// Depth first, the root itself first.
    static SceneObject* GetTentCanvasObj(SceneObject& root, std::string_view name);
};

}  // namespace vantoro
