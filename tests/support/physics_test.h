#pragma once

#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace vantoro {

/// Notes the triggers of its object as "+name" and "-name", by the name of the other object.
class TriggerRecorder final : public Behaviour {
public:
    std::vector<std::string> Take() { return std::exchange(_events, {}); }

    std::function<void(Collider&)> onEnter = [](Collider&) {};

private:
    void OnTriggerEnter(Collider& other) override {
        _events.push_back("+" + other.Object().Name());
        onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { _events.push_back("-" + other.Object().Name()); }

    std::vector<std::string> _events;
};

MATCHER_P(IsAt, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 1e-3f;
}

/// An engine with short ways to put colliders in its scene.
class PhysicsTest : public EngineTest {
protected:
    template <class T, class... Args>
    static T& Place(std::string name, Vec3 position, Args... args) {
        auto& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        return object.AddComponent<T>(args...);
    }

    static BoxCollider& Block(Vec3 from, Vec3 to, std::string name = "Block") {
        return Place<BoxCollider>(std::move(name), (from + to) / 2.0f, to - from);
    }

    static BoxCollider& Floor() { return Block({-100, -1, -100}, {100, 0, 100}, "Floor"); }

    static TriggerRecorder& Zone(Vec3 from, Vec3 to, std::string name = "Zone") {
        auto& box = Block(from, to, std::move(name));
        box.SetTrigger(true);
        return box.Object().AddComponent<TriggerRecorder>();
    }

    /// Its object's position is at its feet.
    static CharacterController& Character(Vec3 position) {
        auto& controller = Place<CharacterController>("Character", position);
        controller.SetCenter(UP);
        return controller;
    }
};

}  // namespace vantoro
