#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace vantoro {

/// Owns every scene object, calls the behaviours' hooks and carries out destruction and scene switches.
class Scene final : public Service {
public:
    struct Switch {
        std::string name;
        TemplatePtr content;
        Request<bool> request;
    };

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    /// On waking, before its first `OnEnable`.
    void Register(Behaviour& behaviour);
    /// It has become active and enabled and has not started yet.
    void StartLater(Behaviour& behaviour);
    void DestroyLater(SceneObject& object) { _dyingObjects.push_back(&object); }
    void DestroyLater(Component& component) { _dyingComponents.push_back(&component); }
    /// Takes the place of a switch that is still waiting.
    void SwitchLater(Switch next);

    /// Starts the behaviours that are due to start, then calls the hook of every started, live one that has it.
    void Run(const char* name, void (Behaviour::*hook)());
    /// Calls every behaviour on an active object, enabled or not.
    void Notify(const char* name, const std::function<void(Behaviour&)>& notice);
    void DestroyDying();
    void DestroyAll();
    void SwitchIfAsked();

    std::vector<SceneObject*> roots;
    std::string activeName;
    Signal<const std::string&> loaded;

private:
    struct Entry {
        /// The behaviour's place in the order of waking, kept here so that sorting looks at no behaviour.
        std::uint64_t order;
        Ref<Behaviour> behaviour;
        bool dropped = false;
    };
    /// The started behaviours that a hook is called on, in the order of waking. A frame looks at those alone, not at
    /// every behaviour in the scene: a crowd has thousands that never are active or have no hook.
    struct Hooked {
        void (Behaviour::*hook)();
        std::vector<Entry> entries;
    };

    void StartNewBehaviours();
    std::vector<Entry>& CalledBy(void (Behaviour::*hook)());
    void Free(const std::vector<Ref<SceneObject>>& objects);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<Ref<Behaviour>> _behaviours;
    std::uint64_t _woken = 0;
    /// Behaviours that have become live since the last start, some maybe not live any more.
    std::vector<Entry> _due;
    std::vector<Hooked> _hooked;
    std::vector<Ref<SceneObject>> _dyingObjects;
    std::vector<Ref<Component>> _dyingComponents;
    std::optional<Switch> _switch;
};

}  // namespace vantoro
