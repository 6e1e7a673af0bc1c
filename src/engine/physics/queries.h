#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

/// Asks what lies where. Casts answer nearest first, and then, like overlaps, oldest collider first. Colliders that
/// are disabled or dying are never found, and a query that is not finite finds nothing. The pointers are good until
/// the end of the frame. A query costs in proportion to the colliders on the layers it names. Main thread.
///
///     for (auto* portal : physics::OverlapSphere(position, 1.1f, 1 << PORTAL_LAYER)) ...
///     if (const auto hit = physics::Raycast({position, forward}, 2)) TurnAwayFrom(hit->normal);
namespace vantoro::physics {

enum class Triggers { Hit, Ignore };

struct Hit {
    Collider* collider = nullptr;
    /// On the collider's surface, and out of it.
    Vec3 point{0}, normal{0};
    float distance = 0;
};

/// A ray does not hit a collider that it starts in, nor a floor that it runs along. Its direction may have any length.
std::optional<Hit> Raycast(Ray ray, float distance, LayerMask layers = ALL_LAYERS, Triggers triggers = Triggers::Hit);
std::vector<Hit> RaycastAll(Ray ray, float distance, LayerMask layers = ALL_LAYERS, Triggers triggers = Triggers::Hit);

/// What the sphere overlaps at the start is hit at distance 0, at the ray's origin and facing against the ray.
std::optional<Hit> SphereCast(Ray ray, float radius, float distance, LayerMask layers = ALL_LAYERS,
                              Triggers triggers = Triggers::Hit);
std::vector<Hit> SphereCastAll(Ray ray, float radius, float distance, LayerMask layers = ALL_LAYERS,
                               Triggers triggers = Triggers::Hit);

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = ALL_LAYERS,
                                     Triggers triggers = Triggers::Hit);

}  // namespace vantoro::physics
