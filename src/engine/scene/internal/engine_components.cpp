#include "engine/scene/internal/engine_components.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"

namespace vantoro {

void RegisterEngineComponents() {
    RegisterBehaviours<BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider, CharacterController,
                       RigidBody>();
}

}  // namespace vantoro
