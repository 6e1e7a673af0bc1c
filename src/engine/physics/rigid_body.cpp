/*
 * Reads a body's settings from its template, with present values as defaults, and enters the body
 * into the physics world's dynamics when it awakes.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/physics_world.h"
#include "engine/scene/fields.h"

namespace vantoro {

void RigidBody::Configure(const Fields& fields) {
    bounciness = fields["bounciness"].Or(bounciness);
    useGravity = fields["useGravity"].Or(useGravity);
}

void RigidBody::Awake() {
    Engine::Use<PhysicsWorld>().dynamics.Add(*this);
}

}  // namespace vantoro
