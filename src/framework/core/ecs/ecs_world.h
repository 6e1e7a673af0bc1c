#pragma once

#include <list>
#include <unordered_map>

#include "framework/core/base_component.h"
#include "framework/core/ecs/system.h"

namespace vantoro {

/// The entities and systems of the space that is shown, on the root object. Destroying it destroys the systems, in
/// their order, and then the entities. Main thread.
class EcsWorld final : public BaseComponent {
public:
    void OnInitECS(std::vector<std::unique_ptr<ISystem>> systems = SystemFactory::GetSystems());

    /// From a row of the entity table. Null, and logged, when there is no such row or its template cannot be loaded.
    /// With an `entityID` of 0 the id is its object's; one that is taken throws a `VantoException`.
    Entity* CreateEntity(int assetID, Vec3 createPos, const std::string& netID, int entityID = 0);
    /// Adds the components that the row lists.
    void SetProtoCom(IEntity& entity, int assetId);
    /// Its object goes back to its pool.
    void DestroyEntity(IEntity& entity);

    /// Of several with one id, the first that was registered.
    IEntity* GetEntityByNetID(const std::string& netID) const;
    IEntity* GetPlayerEntity() const;

    /// It runs after the systems that are there already.
    Ref<IBridgeSystem> AddBridgeSystem(IsBridgeCareEntity isCare, UpdateCareEntity update,
                                       UpdateCareEntity postUpdate = {}, UpdateCareEntity stepUpdate = {});
    void DestroyBridgeSystem(const Ref<IBridgeSystem>& bridgeSystem);

private:
    struct RunningSystem {
        std::unique_ptr<ISystem> system;
        EntitySet cared;
        /// It may be the one that is running, so it is only freed before the next loop.
        bool removed = false;
    };

    void Update() override { Run(&ISystem::Update); }
    void LateUpdate() override { Run(&ISystem::PostUpdate); }
    void FixedUpdate() override { Run(&ISystem::StepUpdate); }
    void OnDestroy() override;

    void Run(void (ISystem::*loop)(const EntitySet&));
    void OnEntityComponentChanged(IEntity& entity);
    void Unregister(IEntity& entity);

    /// A space tends to fill about as far as the one before it, so the tables start at that size and are not built
    /// again and again as a crowd comes in.
    static inline std::size_t lastPeak = 0;
    std::size_t _peak = 0;

    std::list<RunningSystem> _sys;
    std::unordered_map<int, IEntity*> _entities;
    EntitySet _inOrder;
    std::unordered_map<std::string, std::vector<IEntity*>> _byNetID;
    /// Owns the listeners on the entities, which must go on working while this component is being destroyed.
    Scope _registry;
};

}  // namespace vantoro
