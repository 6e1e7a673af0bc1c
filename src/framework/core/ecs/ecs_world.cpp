/*
 * Creates entities from table rows, sorts them into the set of each system that cares for them,
 * and runs the systems on those sets in every loop. The sorting hangs on the entity's change
 * signal: adding or removing a component asks all systems again. An entity is found by id, by net
 * id and in order of creation, and `Unregister` is the one place that takes it out of all of
 * these.
 */
#include "framework/core/ecs/ecs_world.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"

namespace vantoro {

void EcsWorld::OnInitECS(std::vector<std::unique_ptr<ISystem>> systems) {
    VantoLog::Debug("EcsWorld Start");
    _entities.reserve(lastPeak);
    _byNetID.reserve(lastPeak);
    for (auto& system : systems) {
        // The system is in the list before it starts, so one whose `Start` throws stays there and
        // is still run. Its set begins empty and fills as entities change.
        console::Guard("a world system", [&] { _sys.emplace_back(std::move(system)).system->Start(); });
    }
}

Entity* EcsWorld::CreateEntity(int assetID, Vec3 createPos, const std::string& netID, int entityID) {
    const auto* row = Vantoro::Init().TableData->EntityConfigs.Get(assetID);
    if (!row) VantoLog::error(fmt::format("the entity table has no row {}", assetID));
    auto* object = row ? TemplateLoad::Instance().Loads(row->path) : nullptr;
    if (!object) return nullptr;
    // The id may depend on the loaded object, so the check for a taken one has to come after
    // loading and must give the object back before it throws.
    if (entityID == 0) entityID = object->InstanceId();
    if (_entities.contains(entityID)) {
        TemplateLoad::Instance().UnLoad(object, false);
        throw VantoException(fmt::format("there is an entity {} already", entityID));
    }

    object->SetRotation(NO_ROTATION);
    object->SetPosition(createPos);
    object->SetLocalScale(Vec3(1));
    object->SetName(fmt::format("Entity:{}", entityID));
    auto* entity = object->GetComponent<Entity>();
    // An object that has served before may still carry its `Entity`, which is then used again.
    if (!entity) entity = &object->AddComponent<Entity>();
    entity->Initialize(entityID, netID, 0);
    entity->OnComponentChanged.Add(&_registry, [this](IEntity& changed) { OnEntityComponentChanged(changed); });
    entity->OnObjectDestroyed.Add(&_registry, [this](IEntity& destroyed) { Unregister(destroyed); });
    // Comes after the listeners are added, as it is the signal from each added component that
    // brings the entity into the systems' sets.
    SetProtoCom(*entity, assetID);

    _entities[entityID] = entity;
    _peak = std::max(_peak, _entities.size());
    _inOrder.Add(*entity);
    _byNetID[netID].push_back(entity);
    return entity;
}

void EcsWorld::SetProtoCom(IEntity& entity, int assetId) {
    const auto* row = Vantoro::Init().TableData->EntityConfigs.Get(assetId);
    if (!row) return;
    for (const auto& name : row->protoCom) {
        const auto* type = ComponentFactory::Find(name);
        if (!type) {
            VantoLog::error("指定组件类不存在: Game.Scripts.Entity." + name);
        } else if (!entity.HasComponent(type)) {
            entity.AddComponent(type);
        }
    }
}

void EcsWorld::DestroyEntity(IEntity& entity) {
    // Makes a second call for the same entity do nothing.
    if (!_inOrder.Contains(entity)) return;
    Unregister(entity);
    TemplateLoad::Instance().UnLoad(&entity.GetSceneObject(), false);
}

void EcsWorld::Unregister(IEntity& entity) {
    // Raises the change signal while the listener is still there, so systems sort the emptied
    // entity once more. One that cares for it even then would keep it, which is why it is removed
    // from every set below.
    if (!Vantoro::Init().IsQuit) entity.Destory();
    // `CreateEntity` adds new listeners each time, so the old ones must be gone before the object
    // is used again.
    entity.OnComponentChanged.Clear();
    entity.OnObjectDestroyed.Clear();
    for (auto& running : _sys) running.cared.Remove(entity);
    _entities.erase(entity.EntityID());
    _inOrder.Remove(entity);
    auto& namesakes = _byNetID[entity.NetID()];
    std::erase(namesakes, &entity);
    // No empty list may stay behind, since `GetEntityByNetID` takes the front without a check.
    if (namesakes.empty()) _byNetID.erase(entity.NetID());
}

IEntity* EcsWorld::GetEntityByNetID(const std::string& netID) const {
    const auto found = _byNetID.find(netID);
    return found == _byNetID.end() ? nullptr : found->second.front();
}

IEntity* EcsWorld::GetPlayerEntity() const {
    const auto user = Vantoro::Init().GetSignedInUser();
    return user ? GetEntityByNetID(user->uid) : nullptr;
}

Ref<IBridgeSystem> EcsWorld::AddBridgeSystem(IsBridgeCareEntity isCare, UpdateCareEntity update,
                                             UpdateCareEntity postUpdate, UpdateCareEntity stepUpdate) {
    auto made = std::make_unique<IBridgeSystem>();
    // Taken before the move below, which leaves `made` empty.
    const Ref bridge = made.get();
    bridge->isBridgeCareEntityCallBack = isCare;
    bridge->updateBridge = std::move(update);
    bridge->postUpdateBridge = std::move(postUpdate);
    bridge->stepUpdateBridge = std::move(stepUpdate);
    auto& cared = _sys.emplace_back(std::move(made)).cared;
    // Entities that exist already may not change again soon, so they are sorted in here; later
    // ones arrive through the change signal.
    for (auto& entity : _inOrder) {
        if (bridge->IsCareEntity(entity)) cared.Add(entity);
    }
    return bridge;
}

void EcsWorld::DestroyBridgeSystem(const Ref<IBridgeSystem>& bridgeSystem) {
    // Only marks it; `Run` skips it from then on and frees it at the start of a later pass. A
    // reference that matches no system changes nothing.
    for (auto& running : _sys) running.removed |= running.system.get() == bridgeSystem.Get();
}

void EcsWorld::OnEntityComponentChanged(IEntity& entity) {
    for (auto& running : _sys) {
        // Adding a member or removing a stranger does nothing, so an entity whose answer stays the
        // same keeps its place in the set's order.
        running.system->IsCareEntity(entity) ? running.cared.Add(entity) : running.cared.Remove(entity);
    }
}

void EcsWorld::Run(void (ISystem::*loop)(const EntitySet&)) {
    _sys.remove_if([](const RunningSystem& running) { return running.removed; });
    _inOrder.Tidy();
    // A list keeps its elements in place, so a system may add another during the walk, and that
    // one still runs in this pass.
    for (auto& running : _sys) {
        // Asked anew for each system, because one that ran before it may have removed it or
        // destroyed the world.
        if (running.removed || IsDying()) continue;
        // Done right before the system's own walk, as closing gaps during it would shift the
        // slots.
        running.cared.Tidy();
        // A system that throws (as each one that looks the player up does while the world holds two players) is
        // logged, and the systems after it still run on this pass: a pass that stopped there would freeze them all,
        // the walk and the camera included, for as long as the fault lasts.
        console::Guard("a world system", [&] { (*running.system.*loop)(running.cared); });
    }
}

void EcsWorld::OnDestroy() {
    lastPeak = _peak;
    for (auto& running : _sys) console::Guard("a world system", [&] { running.system->Destroy(); });
    // With no systems left, taking the entities out below has no sets to update.
    _sys.clear();
    // `DestroyEntity` empties the slot being walked without moving the others, so the loop goes on
    // correctly. On quitting, the entities are left as they are.
    for (auto& entity : _inOrder) {
        if (Vantoro::Init().IsQuit) break;
        DestroyEntity(entity);
    }
}

}  // namespace vantoro
