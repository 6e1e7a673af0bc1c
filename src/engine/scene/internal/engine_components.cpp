/*
 * Registers the engine's own components for use in templates; it has to run before a template that
 * names one is assembled, since an unknown name is logged and passed over.
 */
#include "engine/scene/internal/engine_components.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/joystick.h"
#include "engine/ui/overlay.h"

namespace vantoro {

void RegisterEngineComponents() {
    RegisterBehaviours<BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider, CharacterController,
                       RigidBody>();
    RegisterBehaviours<Camera, ParticleSystem, ui::Joystick, ui::Overlay>();
}

}  // namespace vantoro
