/*
 * Builds the Bullet convex shape that matches a `Shape` inside the object's own storage, so
 * `convex` is valid only as long as the object itself.
 */
#include "engine/physics/internal/bullet_shape.h"

namespace vantoro {

BulletShape::BulletShape(const Shape& shape)
    : pose(btQuaternion(shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w),
           ToBullet(shape.center)) {
    constexpr double THINNEST = 1e-6;  // a shape without volume has no inertia and no way out
    const btVector3 half = ToBullet(glm::max(shape.halfSize, THINNEST));
    switch (shape.kind) {
        case Shape::Kind::Box:
            convex = &_storage.emplace<btBoxShape>(half);
            convex->setMargin(0);
            break;
        case Shape::Kind::Sphere:
            convex = &_storage.emplace<btSphereShape>(half.x());
            break;
        case Shape::Kind::Capsule:
            // Bullet wants the distance between the cap centres, not the height from end to end:
            // half sizes of radius 0.5 and height 1 give 2 * (1 - 0.5) = 1.
            convex = &_storage.emplace<btCapsuleShape>(half.x(), 2 * (half.y() - half.x()));
            break;
        case Shape::Kind::Cylinder:
            convex = &_storage.emplace<btCylinderShape>(half);
            convex->setMargin(0);
            break;
    }
}

}  // namespace vantoro
