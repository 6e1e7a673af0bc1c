#pragma once

#include "framework/core/ecs/system.h"

namespace vantoro {

class PropModelCom;

/// Gives every prop of the world, a tent or a bench, the model that the prop table names for its kind and style, and
/// links a bench's model to its seat. A prop without one is logged, and tried again, on every fixed step. Owned by the
/// entity world; main thread.
class PropModelBehavior final : public BaseBehavior {
public:
    bool IsCareEntity(const IEntity& entity) const override;
    void StepUpdate(const EntitySet& entities) override;

    /// Null, and logged, when the table has no model for the prop.
    static SceneObject* CreationPropObj(const PropModelCom& propModelCom, SceneObject& root);
    /// Hands a bench's seat data, that of its model, the id, chat flag and style of the server's configuration. A
    /// model without seat data is left alone.
    static void BenchTypeObjectSet(const IEntity& entity, SceneObject& obj);
};

}  // namespace vantoro
