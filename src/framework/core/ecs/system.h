#pragma once

#include <memory>
#include <vector>

#include "framework/core/ecs/entity_set.h"

namespace vantoro {

/// Works on the entities that it cares for. Owned by the `EcsWorld`, which calls it even when there are none.
class ISystem : public Lifetime {
public:
    virtual ~ISystem() = default;

    /// Asked again at each change of an entity's components.
    virtual bool IsCareEntity(const IEntity& entity) const = 0;
    virtual void Start() {}
    /// Each frame, after each frame, and each fixed step.
    virtual void Update(const EntitySet& /*entities*/) {}
    virtual void PostUpdate(const EntitySet& /*entities*/) {}
    virtual void StepUpdate(const EntitySet& /*entities*/) {}
    virtual void Destroy() {}
};

/// A system of the logic side: server messages, events, movement, rooms.
class BaseController : public ISystem {};

/// A system of the view side: models, animation, the camera, effects.
class BaseBehavior : public ISystem {};

/// A plain function: it looks at the entity alone, so it needs no owner.
using IsBridgeCareEntity = bool (*)(const IEntity&);
using UpdateCareEntity = Callback<const EntitySet&>;

/// A system made of callbacks, through which a screen follows entities. Each of them is optional.
class IBridgeSystem final : public ISystem {
public:
    bool IsCareEntity(const IEntity& entity) const override {
        return isBridgeCareEntityCallBack && isBridgeCareEntityCallBack(entity);
    }
    void Update(const EntitySet& entities) override { updateBridge(entities); }
    void PostUpdate(const EntitySet& entities) override { postUpdateBridge(entities); }
    void StepUpdate(const EntitySet& entities) override { stepUpdateBridge(entities); }

    IsBridgeCareEntity isBridgeCareEntityCallBack = nullptr;
    UpdateCareEntity updateBridge;
    UpdateCareEntity postUpdateBridge;
    UpdateCareEntity stepUpdateBridge;
};

class SystemFactory {
public:
    /// New systems for a world, in the order they run. Defined in app/.
    static std::vector<std::unique_ptr<ISystem>> GetSystems();
};

}  // namespace vantoro
