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
    void Register(Behaviour& behaviour);
    void DestroyLater(SceneObject& object) { _dyingObjects.push_back(&object); }
    void DestroyLater(Component& component) { _dyingComponents.push_back(&component); }
    /// Takes the place of a switch that is still waiting.
    void SwitchLater(Switch next);

    /// Starts the behaviours that are due to start, then calls the hook of every started, live one.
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
    void StartNewBehaviours();
    void Free(const std::vector<Ref<SceneObject>>& objects);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<Ref<Behaviour>> _behaviours;
    std::vector<Ref<Behaviour>> _unstarted;
    std::vector<Ref<SceneObject>> _dyingObjects;
    std::vector<Ref<Component>> _dyingComponents;
    std::optional<Switch> _switch;
};

}  // namespace vantoro
