#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace vantoro {

/// A plain record on an entity. Once removed it can still be read until the end of the frame.
class IComponent : public Lifetime {
public:
    virtual ~IComponent() = default;
    /// Back to the initial values, letting go of whatever it holds. Called as it is added and as it is removed.
    virtual void Reset() = 0;

private:
    friend class Entity;
};

/// A component class as a value. There is one for each class, so addresses can be compared.
struct ComponentType {
    template <std::derived_from<IComponent> T>
    static const ComponentType* Of() {
        static constexpr ComponentType TYPE{TypeName<T>(),
                                            []() -> std::shared_ptr<IComponent> { return std::make_shared<T>(); }};
        return &TYPE;
    }

    std::string_view name;
    std::shared_ptr<IComponent> (*make)();
};

/// Knows the component classes that the entity table may name.
class ComponentFactory {
public:
    template <class... T>
    static void Register() {
        (Register(ComponentType::Of<T>()), ...);
    }
    static const ComponentType* Find(std::string_view name);
    static std::shared_ptr<IComponent> CreateComponent(const ComponentType* type) { return type->make(); }

private:
    static void Register(const ComponentType* type);
};

/// Makes a scene object a member of the entity world, with at most one component of each class. Main thread.
class Entity final : public Behaviour {
public:
    Entity();
    ~Entity() override;

    int EntityID() const { return _entityID; }
    /// A player's uid, or the configuration id of a placed object.
    const std::string& NetID() const { return _netID; }
    int EntityType() const { return _entityType; }
    void Initialize(int entityID, std::string netID, int entityType);
    SceneObject& GetSceneObject() const { return Object(); }

    std::vector<IComponent*> GetComponents() const;
    IComponent* GetComponent(const ComponentType* type) const;
    bool HasComponent(const ComponentType* type) const { return GetComponent(type); }
    /// One that is held already is logged and returned.
    IComponent& AddComponent(const ComponentType* type);
    /// True once the entity does not hold it, so also for one that was not held, which is logged as an error.
    bool RemoveComponent(const ComponentType* type);
    /// Resets and removes every component.
    void Destory();

    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(GetComponent(ComponentType::Of<T>()));
    }
    template <class T>
    bool HasComponent() const {
        return HasComponent(ComponentType::Of<T>());
    }
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    template <class T>
    bool RemoveComponent() {
        return RemoveComponent(ComponentType::Of<T>());
    }

    Signal<Entity&> OnComponentChanged;
    /// Its object is being destroyed.
    Signal<Entity&> OnObjectDestroyed;

private:
    struct Slot {
        const ComponentType* type;
        std::shared_ptr<IComponent> component;
    };

    void OnDestroy() override { OnObjectDestroyed(*this); }
    static void EndComponent(IComponent& component);
    static void Discard(std::shared_ptr<IComponent> component);

    friend class EntitySet;
    /// Small, and held by no other entity while this one lives: where an entity set keeps this one's place.
    std::uint32_t _seat;
    int _entityID = 0;
    std::string _netID;
    int _entityType = 0;
    std::vector<Slot> entityComponents;
};

/// What systems call an entity.
using IEntity = Entity;

}  // namespace vantoro
