#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantoro {

/// Lets its object fall, bounce and roll: each fixed step writes the object's pose. Other bodies give way to it, and
/// all other solid colliders stand firm. Its volume is the object's first solid collider, or else its first trigger;
/// with neither it does not move. The object may be placed anew at any time.
///
///     auto& body = ball.AddComponent<RigidBody>();
///     body.velocity = {0, 2, 1};
///     body.Destroy();  // the ball stays where it is
///     // or in a template: {"type": "RigidBody", "bounciness": 0.8, "useGravity": true}
class RigidBody final : public Component {
public:
    /// Units a second.
    Vec3 velocity{0};
    /// Radians a second about each world axis.
    Vec3 angularVelocity{0};
    /// The share of its speed that it keeps in a bounce.
    float bounciness = 0.5f;
    bool useGravity = true;

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
};

}  // namespace vantoro
