/*
 * Adds frame time to a stored yaw and rebuilds the rotation from it: 0.5 seconds add 50 degrees.
 */
#include "world/components/rotate.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace vantoro {

void Rotate::Start() {
    angle = Object().EulerAngles();
}

void Rotate::Update() {
    angle.y += DEGREES_PER_SECOND * Time::Delta();
    Object().SetRotation(FromEuler(angle));
}

}  // namespace vantoro
