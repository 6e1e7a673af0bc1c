/*
 * Gives systems their hold on the own avatar, in two forms. The controller looks the avatar up
 * anew in each of its three passes and skips the hook when there is none; an event can set it
 * between passes. The behavior looks it up in Update alone, compares with the frame before to tell
 * finding from missing, and lets the other two passes reuse the result.
 */
#include "world/systems/base_player_controller.h"

#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/core/vantoro.h"
#include "world/components/avatar_markers.h"

namespace vantoro {

bool BasePlayerController::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<PlayerComponent>();
}

void BasePlayerController::Start() {
    BaseController::Start();
    // The handler captures `this`, so the subscription must end before the system does; Destroy
    // releases it.
    _setPlayerEntitySubscribe = Vantoro::Init().Event->Subscribe<SetPlayerEntityEvent>(
        this, [this](const SetPlayerEntityEvent& found) { _playerEntity = found.PlayerEntity; });
}

void BasePlayerController::Update(const EntitySet& entities) {
    Visit(entities, &BasePlayerController::PlayerUpdate);
}

void BasePlayerController::PostUpdate(const EntitySet& entities) {
    Visit(entities, &BasePlayerController::PlayerPostUpdate);
}

void BasePlayerController::StepUpdate(const EntitySet& entities) {
    Visit(entities, &BasePlayerController::PlayerStepUpdate);
}

void BasePlayerController::Visit(const EntitySet& entities, void (BasePlayerController::*hook)(IEntity&)) {
    // Replaces whatever the event stored, so an avatar that is no longer in the set is dropped
    // here.
    _playerEntity = GetPlayer(entities);
    if (auto* player = _playerEntity.Get()) (this->*hook)(*player);
}

IEntity* BasePlayerController::Player() const {
    auto* player = _playerEntity.Get();
    // An avatar back in its pool can still exist as an object; the missing component is what gives
    // it away.
    return player && player->HasComponent<PlayerComponent>() ? player : nullptr;
}

void BasePlayerController::Destroy() {
    BaseController::Destroy();
    std::exchange(_setPlayerEntitySubscribe, {})();
}

IEntity* BasePlayerController::GetPlayer(const EntitySet& entities) {
    // Counts the set without looking at components, so a subclass that widens `IsCareEntity` could
    // make this throw or return another entity.
    if (entities.Count() > 1) throw VantoException("存在两个 Player!");
    for (auto& player : entities) return &player;
    return nullptr;
}

bool BasePlayerBehavior::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<PlayerComponent>();
}

void BasePlayerBehavior::Update(const EntitySet& entities) {
    // Kept as a flag: the avatar's object may be gone by now, which would make the reference read as none.
    const bool hadPlayer = std::exchange(_playerStored, false);
    _playerEntity = GetPlayer(entities);
    // Sets holding 0, 1, 1 and 0 avatars on successive frames run `PlayerUpdate` with null,
    // `FindPlayerEntity`, `PlayerUpdate` with the avatar, and `MissPlayerEntity`. By that last
    // call `_playerEntity` is already empty.
    const bool hasPlayer = _playerStored = static_cast<bool>(_playerEntity);
    if (hadPlayer && !hasPlayer) return MissPlayerEntity();
    if (!hadPlayer && hasPlayer) return FindPlayerEntity();
    PlayerUpdate(_playerEntity.Get());
}

void BasePlayerBehavior::PostUpdate(const EntitySet& /*entities*/) {
    PlayerPostUpdate(_playerEntity.Get());
}

void BasePlayerBehavior::StepUpdate(const EntitySet& /*entities*/) {
    PlayerStepUpdate(_playerEntity.Get());
}

}  // namespace vantoro
