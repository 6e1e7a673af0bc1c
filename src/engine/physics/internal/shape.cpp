/*
 * Measures how two convex shapes meet: whether they overlap, where they are nearest, and when a
 * moving one arrives. `ShallowContact` finds the distance between the cores and takes off the
 * margins. When the cores themselves meet it returns nothing, which `Overlap` reads as touching,
 * `NearestContact` hands on to `DeepContact`, and `Sweep` treats as no obstacle.
 */
#include "engine/physics/internal/shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/internal/bullet_shape.h"

namespace vantoro {
namespace {

/// A gap or an approach this small counts as none.
constexpr double PRECISION = 1e-8;
constexpr int MOST_SWEEP_STEPS = 48;
const btVector3 FIRST_GUESS(0, 1, 0);

/// Exact, but only while the cores of the two shapes are apart.
std::optional<Contact> ShallowContact(const Shape& shape, const Shape& obstacle) {
    const BulletShape first(shape), second(obstacle);
    btGjkEpaSolver2::sResults cores;
    if (!btGjkEpaSolver2::Distance(first.convex, first.pose, second.convex, second.pose, FIRST_GUESS, cores) ||
        cores.distance < PRECISION) {
        return std::nullopt;
    }
    // The solver gives the normal in the first shape's own frame, but the witness points in world
    // space, so only the normal is turned. The point is then moved from the obstacle's core out to
    // its surface. A sphere of radius 0.5 whose centre is 0.3 from a box gets a gap of 0.3 - 0.5 -
    // 0 = -0.2.
    const Point normal = FromBullet(first.pose.getBasis() * cores.normal);
    return Contact{.point = FromBullet(cores.witnesses[1]) + normal * second.convex->getMargin(),
                   .normal = normal,
                   .gap = cores.distance - first.convex->getMargin() - second.convex->getMargin()};
}

std::optional<Contact> DeepContact(const Shape& shape, const Shape& obstacle) {
    const BulletShape first(shape), second(obstacle);
    btGjkEpaSolver2::sResults overlap;
    if (!btGjkEpaSolver2::Penetration(first.convex, first.pose, second.convex, second.pose, FIRST_GUESS, overlap)) {
        return std::nullopt;
    }
    return Contact{FromBullet(overlap.witnesses[1]), FromBullet(first.pose.getBasis() * overlap.normal),
                   overlap.distance};
}

}  // namespace

bool IsWithinReach(Point point) {
    // A comparison with NaN is false, so it fails here without a test of its own.
    return glm::all(glm::lessThanEqual(glm::abs(point), Point(WORLD_REACH)));
}

bool Shape::IsValid() const {
    return IsWithinReach(center) && IsWithinReach(halfSize) && halfSize.x >= 0 && std::isfinite(glm::length(rotation));
}

Bounds Shape::WorldBounds() const {
    const glm::dmat3 axes = glm::mat3_cast(rotation);
    // Adds up how far the half sizes reach along each world axis. Half sizes (2, 1, 1) turned 45
    // degrees about y reach 0.707 * 2 + 0.707 * 1, about 2.12, in x. Round shapes are bounded as
    // their enclosing box.
    const Point reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    return {center - reach, center + reach};
}

bool Overlap(const Shape& first, const Shape& second) {
    const auto contact = ShallowContact(first, second);
    return !contact || contact->gap <= PRECISION;
}

std::optional<Contact> NearestContact(const Shape& shape, const Shape& obstacle) {
    const auto contact = ShallowContact(shape, obstacle);
    return contact ? contact : DeepContact(shape, obstacle);
}

std::optional<Contact> Sweep(Shape shape, Point motion, const Shape& obstacle) {
    // A convex obstacle lies wholly behind the plane at its nearest point, so advancing to that plane is always safe.
    const Point start = shape.center;
    double fraction = 0;
    for (int step = 0;; ++step) {
        shape.center = start + motion * fraction;
        auto contact = ShallowContact(shape, obstacle);
        if (!contact) return std::nullopt;
        const double approach = -glm::dot(motion, contact->normal);
        // Gives up when the motion runs along or away from the surface, or when what is left of it
        // ends before the plane. With a wall 1 ahead, a motion of 0.5 misses, while one of 4 goes
        // on to fraction 1 / 4. An overlapping start has a negative gap, so moving inward stops at
        // fraction 0.
        if (approach < PRECISION || approach * (1 - fraction) < contact->gap) return std::nullopt;
        // When the steps run out, the fraction reached so far is returned although a gap remains,
        // so the shape stops early instead of passing through.
        if (contact->gap <= PRECISION || step == MOST_SWEEP_STEPS) {
            contact->fraction = fraction;
            return contact;
        }
        fraction += contact->gap / approach;
    }
}

}  // namespace vantoro
