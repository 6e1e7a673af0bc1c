#pragma once

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/joystick.h"

namespace vantoro {

/// Walks its object's character controller by the scene's joystick, at 4 units a second.
class StickWalker final : public Behaviour {
    void Awake() override {
        auto& joystick = *SceneObject::FindInScene<ui::Joystick>();
        joystick.moved.Add(this, [this](Vec2 axes) { _direction = Normalized({axes.x, 0, axes.y}); });
        joystick.moveEnded.Add(this, [this] { _direction = Vec3(0); });
    }
    void Update() override { Object().GetComponent<CharacterController>()->Move(_direction * 4.0f * Time::Delta()); }

    Vec3 _direction{0};
};

}  // namespace vantoro
