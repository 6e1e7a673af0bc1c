#pragma once

#include "framework/core/ecs/system.h"

namespace vantoro {

class PropModelCom;

/// Gives every prop of the world, a tent or a bench, the model that the prop table names for its kind and style. A
/// prop without one is logged, and tried again, on every fixed step. Owned by the entity world; main thread.
class PropModelBehavior final : public BaseBehavior {
public:
    bool IsCareEntity(const IEntity& entity) const override;
    void StepUpdate(const EntitySet& entities) override;

    /// Null, and logged, when the table has no model for the prop.
    static SceneObject* CreationPropObj(const PropModelCom& propModelCom, SceneObject& root);
};

}  // namespace vantoro
