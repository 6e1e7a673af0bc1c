#pragma once

#include <vector>

#include "engine/physics/internal/collider_index.h"
#include "engine/physics/rigid_body.h"

namespace vantoro {

/// Moves the rigid bodies. Each step sets up a small Bullet world of just the bodies and the solids within their
/// reach, so nothing has to be kept in line with the scene, and without bodies it costs nothing. Owned by the
/// `PhysicsWorld`.
class Dynamics {
public:
    void Add(RigidBody& body) { _bodies.emplace_back(&body); }
    void Step(ColliderIndex& colliders);

private:
    std::vector<Ref<RigidBody>> _bodies;
};

}  // namespace vantoro
