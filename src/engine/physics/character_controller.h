#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

namespace vantoro {

/// An upright capsule that walks its object among the solid colliders. It has no gravity of its own and no skin: on
/// a floor at y 0 its lowest point is at y 0. The object may be placed anew at any time.
///
///     auto& controller = avatar.AddComponent<CharacterController>();
///     controller.SetCenter({0, 1, 0});
///     controller.blockingLayers = ~(1 << AVATAR_LAYER);
///     controller.Move(direction * speed * Time::Delta());
///     // or in a template: {"type": "CharacterController", "center": [0, 1, 0], "stepHeight": 0.3,
///     //                    "slopeLimit": 45, "ignoredLayers": [9]}
class CharacterController final : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    /// Leaves whatever it is stuck in, then moves as far as it can, sliding along walls. On the ground it climbs
    /// steps and slopes, and follows them down unless `delta` points up. Does nothing while it is disabled.
    void Move(Vec3 delta);
    /// Whether it stands on something now, however it got there.
    bool IsGrounded() const;

    /// The highest edge that it walks up or down. One above its radius is a wall whatever this says.
    float stepHeight = 0.3f;
    /// Degrees. A steeper slope is a wall, and it slides down it when it falls.
    float slopeLimit = 45;
    /// Triggers never block it, nor do the colliders of its own object and those below.
    LayerMask blockingLayers = ALL_LAYERS;

private:
    void Configure(const Fields& fields) override;
    Shape MakeShape(Vec3 scale, Quat rotation) const override;
};

}  // namespace vantoro
