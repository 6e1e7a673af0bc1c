/*
 * Answers ray casts, sphere casts and sphere overlaps by taking candidate entries from the
 * collider index and testing the exact shape of each. A ray becomes a tiny sphere, so both kinds
 * of cast run through `Cast` and differ there only in what they do with colliders touched at the
 * start. The single-hit forms work out the whole sorted list and keep its front, so they cost as
 * much as the others.
 */
#include "engine/physics/queries.h"

#include <algorithm>
#include <map>

#include "engine/physics/internal/physics_world.h"

namespace vantoro::physics {
namespace {

/// A ray is cast as a very small sphere, a hair above its line: from a figure's feet it then passes over the floor
/// and its seams, and still meets what stands on that floor.
constexpr double RAY_RADIUS = 1e-5;
// Ten times the radius, so the underside of the sphere runs 9e-5 above the ray's line.
constexpr Point RAY_LIFT{0, 1e-4, 0};

enum class AtStart { Hit, Ignore };

std::vector<const ColliderIndex::Entry*> Near(const Bounds& bounds, LayerMask layers, Triggers triggers) {
    return Colliders().Near(bounds, layers, triggers == Triggers::Hit ? ColliderIndex::BOTH : ColliderIndex::SOLIDS);
}

std::vector<Hit> Cast(const Shape& sphere, Point direction, double distance, LayerMask layers, Triggers triggers,
                      AtStart atStart) {
    // Normalizing a zero vector would give NaN, so it stays zero and the cast goes nowhere.
    if (direction != Point(0)) direction = glm::normalize(direction);
    distance = std::min(distance, WORLD_REACH);
    // The distance test is negated to catch NaN too, which `std::min` hands through from its first
    // argument.
    if (!sphere.IsValid() || !IsWithinReach(direction) || !(distance >= 0)) return {};

    const Point motion = direction * distance;
    std::multimap<float, Hit> byDistance;  // keeps equals in the order of their coming
    for (const auto* entry : Near(sphere.WorldBounds().Swept(motion), layers, triggers)) {
        // Overlap comes first, so a collider touched at the start never reaches the sweep.
        if (Overlap(sphere, entry->shape)) {
            if (atStart == AtStart::Hit) byDistance.emplace(0, Hit{entry->collider, sphere.center, -direction});
        } else if (const auto contact = Sweep(sphere, motion, entry->shape)) {
            // The sweep answers in shares of the motion: a fraction of 0.25 over a distance of 8
            // is 2 units.
            const auto travelled = static_cast<float>(contact->fraction * distance);
            byDistance.emplace(travelled, Hit{entry->collider, contact->point, contact->normal, travelled});
        }
    }
    std::vector<Hit> hits;
    for (const auto& [travelled, hit] : byDistance) hits.push_back(hit);
    return hits;
}

std::optional<Hit> First(const std::vector<Hit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

std::optional<Hit> Raycast(Ray ray, float distance, LayerMask layers, Triggers triggers) {
    return First(RaycastAll(ray, distance, layers, triggers));
}

std::vector<Hit> RaycastAll(Ray ray, float distance, LayerMask layers, Triggers triggers) {
    const Shape tip = Shape::Sphere(Point(ray.origin) + RAY_LIFT, RAY_RADIUS);
    return Cast(tip, ray.direction, distance, layers, triggers, AtStart::Ignore);
}

std::optional<Hit> SphereCast(Ray ray, float radius, float distance, LayerMask layers, Triggers triggers) {
    return First(SphereCastAll(ray, radius, distance, layers, triggers));
}

std::vector<Hit> SphereCastAll(Ray ray, float radius, float distance, LayerMask layers, Triggers triggers) {
    // A radius of zero or less is raised to that of a ray.
    const Shape sphere = Shape::Sphere(ray.origin, std::max<double>(radius, RAY_RADIUS));
    return Cast(sphere, ray.direction, distance, layers, triggers, AtStart::Hit);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    const Shape sphere = Shape::Sphere(center, radius);
    if (!sphere.IsValid()) return {};
    std::vector<Collider*> found;
    // The index picks by bounds alone, so each shape is tested here.
    for (const auto* entry : Near(sphere.WorldBounds(), layers, triggers)) {
        if (Overlap(sphere, entry->shape)) found.push_back(entry->collider);
    }
    return found;
}

}  // namespace vantoro::physics
