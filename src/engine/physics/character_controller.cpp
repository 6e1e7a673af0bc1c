#include "engine/physics/character_controller.h"

#include "engine/physics/internal/physics_world.h"
#include "engine/physics/internal/walker.h"
#include "engine/scene/fields.h"

namespace vantoro {
namespace {

/// A height on the ground is rounded to a ten-thousandth, so that a stage at 0.6 does not read 0.59999.
constexpr double HEIGHTS_PER_UNIT = 1e4;

}  // namespace

void CharacterController::Move(Vec3 delta) {
    const auto* entry = Colliders().Find(*this);
    if (!entry || !IsWithinReach(delta)) return;

    Walker walker(*this, entry->shape);
    walker.GetFree();
    const bool grounded = walker.Move(delta);

    const Point start = Object().Position();
    Point position = start + (walker.Center() - entry->shape.center);
    if (grounded) position.y = std::floor(position.y * HEIGHTS_PER_UNIT + 0.5) / HEIGHTS_PER_UNIT;
    // Below a parent, writing the same position back would let it creep by rounding.
    if (glm::distance(position, start) > 1e-6) Object().SetPosition(position);
}

bool CharacterController::IsGrounded() const {
    const auto* entry = Colliders().Find(*this);
    return entry && Walker(*this, entry->shape).IsGrounded();
}

void CharacterController::Configure(const Fields& fields) {
    CapsuleCollider::Configure(fields);
    stepHeight = fields["stepHeight"].Or(stepHeight);
    slopeLimit = fields["slopeLimit"].Or(slopeLimit);
    for (const auto& field : fields["ignoredLayers"].List()) {
        const int layer = field.Or(-1);
        if (layer < 0 || layer >= LAYER_COUNT) throw std::out_of_range("no such layer: " + std::to_string(layer));
        blockingLayers &= ~(LayerMask{1} << layer);
    }
}

Shape CharacterController::MakeShape(Vec3 scale, Quat) const {
    return CapsuleCollider::MakeShape(scale, NO_ROTATION);
}

}  // namespace vantoro
