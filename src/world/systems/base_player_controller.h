#pragma once

#include "framework/core/ecs/system.h"
#include "framework/core/release_handle.h"

namespace vantoro {

/// Base of the logic systems that serve the own avatar. They care for it alone, and their player hooks run only
/// while it exists. Owned by the world of a space. Main thread.
class BasePlayerController : public BaseController {
public:
    bool IsCareEntity(const IEntity& entity) const override;
    /// Learns of the own avatar as soon as it is made, so that handlers reach it before the next pass.
    void Start() override;
    void Update(const EntitySet& entities) override;
    void PostUpdate(const EntitySet& entities) override;
    void StepUpdate(const EntitySet& entities) override;
    void Destroy() override;

    /// Null for none; two throw a `VantoException`.
    static IEntity* GetPlayer(const EntitySet& entities);

protected:
    virtual void PlayerUpdate(IEntity& /*player*/) {}
    virtual void PlayerStepUpdate(IEntity& /*player*/) {}
    virtual void PlayerPostUpdate(IEntity& /*player*/) {}

    /// As last seen.
    Ref<IEntity> _playerEntity;
    /// The avatar as last seen, unless it has been taken apart since: a reply or an event between two updates can
    /// come after the avatar has gone back to its pool.
    IEntity* Player() const;

private:
    void Visit(const EntitySet& entities, void (BasePlayerController::*hook)(IEntity&));

    UnSubscribe _setPlayerEntitySubscribe;
};

/// The view-side counterpart: it also hears when the own avatar is found and when it is missed. Main thread.
class BasePlayerBehavior : public BaseBehavior {
public:
    bool IsCareEntity(const IEntity& entity) const override;
    /// On the frame that finds the own avatar only `FindPlayerEntity` runs, and on the one that misses it only
    /// `MissPlayerEntity`.
    void Update(const EntitySet& entities) override;
    /// These two pass the avatar of the last frame.
    void PostUpdate(const EntitySet& entities) override;
    void StepUpdate(const EntitySet& entities) override;

    static IEntity* GetPlayer(const EntitySet& entities) { return BasePlayerController::GetPlayer(entities); }

protected:
    virtual void MissPlayerEntity() {}
    virtual void FindPlayerEntity() {}
    /// Null while there is no own avatar.
    virtual void PlayerUpdate(IEntity* /*player*/) {}
    virtual void PlayerStepUpdate(IEntity* /*player*/) {}
    virtual void PlayerPostUpdate(IEntity* /*player*/) {}

    Ref<IEntity> _playerEntity;

private:
    bool _playerStored = false;
};

}  // namespace vantoro
