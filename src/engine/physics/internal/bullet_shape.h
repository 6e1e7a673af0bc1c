#pragma once

#include <variant>

#include <btBulletCollisionCommon.h>

#include "engine/physics/internal/shape.h"

namespace vantoro {

inline btVector3 ToBullet(Point point) {
    return {point.x, point.y, point.z};
}

inline Point FromBullet(const btVector3& point) {
    return {point.x(), point.y(), point.z()};
}

/// A `Shape` as Bullet takes it; cheap enough to make for one test. The margin of a sphere or capsule is its radius,
/// about a core that is a point or a line. Boxes and cylinders are all core, so their edges are sharp.
class BulletShape {
public:
    explicit BulletShape(const Shape& shape);
    BulletShape(const BulletShape&) = delete;

    btConvexShape* convex = nullptr;
    btTransform pose;

private:
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btCylinderShape> _storage;
};

}  // namespace vantoro
