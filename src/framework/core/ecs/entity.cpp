#include "framework/core/ecs/entity.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/engine.h"

namespace vantoro {
namespace {

std::map<std::string_view, const ComponentType*> typesByName;

}  // namespace

void ComponentFactory::Register(const ComponentType* type) {
    typesByName[type->name] = type;
}

const ComponentType* ComponentFactory::Find(std::string_view name) {
    const auto found = typesByName.find(name);
    return found == typesByName.end() ? nullptr : found->second;
}

void Entity::Initialize(int entityID, std::string netID, int entityType) {
    _entityID = entityID;
    _netID = std::move(netID);
    _entityType = entityType;
}

std::vector<IComponent*> Entity::GetComponents() const {
    std::vector<IComponent*> components;
    for (const auto& slot : entityComponents) components.push_back(slot.component.get());
    return components;
}

IComponent* Entity::GetComponent(const ComponentType* type) const {
    const auto slot = std::ranges::find(entityComponents, type, &Slot::type);
    return slot == entityComponents.end() ? nullptr : slot->component.get();
}

IComponent& Entity::AddComponent(const ComponentType* type) {
    if (auto* held = GetComponent(type)) {
        console::Error(fmt::format("AddComponent Repeat! {0} Component:{1}", Object().Name(), type->name));
        return *held;
    }
    const auto component = ComponentFactory::CreateComponent(type);
    component->Reset();
    entityComponents.push_back({type, component});
    OnComponentChanged(*this);
    return *component;
}

bool Entity::RemoveComponent(const ComponentType* type) {
    const auto slot = std::ranges::find(entityComponents, type, &Slot::type);
    if (slot == entityComponents.end()) {
        console::Error("实体中本就没有这个组件");
        return false;
    }
    auto component = std::move(slot->component);
    entityComponents.erase(slot);
    Discard(std::move(component));
    OnComponentChanged(*this);
    return true;
}

void Entity::Destory() {
    std::vector<std::shared_ptr<IComponent>> dying;
    for (auto& slot : std::exchange(entityComponents, {})) {
        EndComponent(*slot.component);
        dying.push_back(std::move(slot.component));
    }
    // All at once: a space that closes frees thousands.
    if (!dying.empty()) Engine::Post({Owner::Forever(), [dying = std::move(dying)] {}});
    OnComponentChanged(*this);
}

void Entity::EndComponent(IComponent& component) {
    console::Guard("a component's Reset", [&] { component.Reset(); });
    component.BeginDying();
}

void Entity::Discard(std::shared_ptr<IComponent> component) {
    EndComponent(*component);
    // The system that removes it may well be in the middle of using it, so it is freed only with the next frame.
    Engine::Post({Owner::Forever(), [component = std::move(component)] {}});
}

}  // namespace vantoro
