#include "framework/core/ecs/entity.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/engine.h"

namespace vantoro {
namespace {

std::map<std::string_view, const ComponentType*> typesByName;

/// Hands out the smallest seats, so that the sets' tables stay as long as the most entities that lived at once.
class Seats {
public:
    std::uint32_t Take() {
        const std::scoped_lock lock(_mutex);
        if (_free.empty()) return _next++;
        std::ranges::pop_heap(_free, std::greater{});
        const auto seat = _free.back();
        _free.pop_back();
        return seat;
    }
    void Give(std::uint32_t seat) {
        const std::scoped_lock lock(_mutex);
        _free.push_back(seat);
        std::ranges::push_heap(_free, std::greater{});
    }

private:
    std::mutex _mutex;
    std::vector<std::uint32_t> _free;
    std::uint32_t _next = 0;
};

/// Never freed: entities that outlive the statics still give their seats back.
Seats& seats() {
    static auto* all = new Seats;
    return *all;
}

}  // namespace

Entity::Entity() : _seat(seats().Take()) {}

Entity::~Entity() {
    seats().Give(_seat);
}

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
        return true;
    }
    auto component = std::move(slot->component);
    entityComponents.erase(slot);
    Discard(std::move(component));
    OnComponentChanged(*this);
    return true;
}

void Entity::Destory() {
    std::vector<std::shared_ptr<IComponent>> dying;
    std::vector<Slot> slots;
    slots.swap(entityComponents);
    for (auto& slot : slots) {
        EndComponent(*slot.component);
        dying.push_back(std::move(slot.component));
    }
    // The room stays for the entity's next life in the pool.
    slots.clear();
    if (entityComponents.empty()) entityComponents.swap(slots);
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
