/*
 * Turns the configured sizes of colliders into shapes for the physics world, and tells that world
 * when a collider comes, goes or changes. Each kind reads the common fields first and then its
 * own, passing the current value as the fallback. Shapes store half sizes, with the object's scale
 * already applied.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/physics_world.h"
#include "engine/scene/fields.h"

namespace vantoro {

void Collider::Configure(const Fields& fields) {
    _center = fields["center"].Or(_center);
    _isTrigger = fields["isTrigger"].Or(_isTrigger);
}

void Collider::Awake() {
    Colliders().Enrol(*this);
}

void Collider::OnDisable() {
    Colliders().Remove(*this);
}

void Collider::OnDestroy() {
    Engine::Use<PhysicsWorld>().EndTouches(_serial);
}

void Collider::MarkStale() {
    // A collider that is disabled has been removed from the world, so there is no entry to mark.
    if (IsActiveAndEnabled()) Colliders().MarkStale(*this);
}

void BoxCollider::Configure(const Fields& fields) {
    Collider::Configure(fields);
    _size = fields["size"].Or(_size);
}

Shape BoxCollider::MakeShape(Vec3 scale, Quat rotation) const {
    // A size of (2, -4, 6) at scale (1, 1, 2) gives half sizes of (1, 2, 6).
    return {Shape::Kind::Box, glm::abs(_size) * scale / 2.0f, rotation};
}

void SphereCollider::Configure(const Fields& fields) {
    Collider::Configure(fields);
    _radius = fields["radius"].Or(_radius);
}

Shape SphereCollider::MakeShape(Vec3 scale, Quat) const {
    // A sphere cannot stretch, so the largest scale counts: radius 0.5 at (1, 3, 2) becomes 1.5.
    return Shape::Sphere(Point(0), std::abs(_radius) * std::max({scale.x, scale.y, scale.z}));
}

void ColumnCollider::Configure(const Fields& fields) {
    Collider::Configure(fields);
    _radius = fields["radius"].Or(_radius);
    _height = fields["height"].Or(_height);
}

Vec3 ColumnCollider::HalfSize(Vec3 scale) const {
    // The larger sideways scale keeps the cross-section round. Radius 0.5 and height 2 at scale
    // (1, 1, 3) give a radius of 1.5 and a half height of 1.
    const float radius = _radius * std::max(scale.x, scale.z);
    return glm::abs(Vec3(radius, _height * scale.y / 2, radius));
}

Shape CapsuleCollider::MakeShape(Vec3 scale, Quat rotation) const {
    Vec3 halfSize = HalfSize(scale);
    // The half height includes the round ends, so it cannot be less than the radius: 1 with a
    // radius of 1.5 is raised to 1.5, which makes a sphere.
    halfSize.y = std::max(halfSize.y, halfSize.x);
    return {Shape::Kind::Capsule, halfSize, rotation};
}

Shape CylinderCollider::MakeShape(Vec3 scale, Quat rotation) const {
    return {Shape::Kind::Cylinder, HalfSize(scale), rotation};
}

}  // namespace vantoro
