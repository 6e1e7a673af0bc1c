#pragma once

#include "framework/core/ecs/entity.h"

namespace vantoro {

enum class PropType { None = 0, Tent = 1, Bench = 2 };

/// The model of a prop that the server's configuration places: a tent or a bench. The world's population fills it, and
/// `PropModelBehavior` loads the model under the entity's object.
class PropModelCom final : public IComponent {
public:
    /// Also lets go of the model, which is destroyed.
    void Reset() override;

    PropType propType = PropType::None;
    /// -1 for none.
    int style = -1;
    /// Owned here; absent until loaded.
    Ref<SceneObject> propModelObj;
    /// Replaces the model on the next fixed step.
    bool IsNeedReload = false;
};

/// Marks the avatar of a minor. Nothing reads it.
class TeenagerCom final : public IComponent {
public:
    void Reset() override {}
};

}  // namespace vantoro
