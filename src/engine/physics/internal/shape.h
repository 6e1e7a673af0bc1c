#pragma once

#include <optional>

#include "engine/core/math.h"

namespace vantoro {

/// Geometry is worked out in doubles, so that its noise stays far below what a 32-bit position can show.
using Point = glm::dvec3;

/// No coordinate, size or distance in the physics world is larger.
inline constexpr double WORLD_REACH = 1e7;

/// False also when it is not a number.
bool IsWithinReach(Point point);

struct Bounds {
    Point min, max;

    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
    Bounds Swept(Point motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
    Bounds Grown(double margin) const { return {min - margin, max + margin}; }
};

/// A convex volume in world space, as a plain value.
///
///     if (const auto contact = Sweep(Shape::Sphere(start, 0.5), motion, wall)) stop = contact->fraction;
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cylinder };

    static Shape Sphere(Point center, double radius) { return {Kind::Sphere, Point(radius), NO_ROTATION, center}; }

    bool IsValid() const;
    Bounds WorldBounds() const;

    Kind kind;
    /// Along its own axes; x is the radius of a round shape.
    Point halfSize;
    glm::dquat rotation;
    Point center{0};
};

/// Where one shape is nearest to an obstacle.
struct Contact {
    /// On the obstacle.
    Point point;
    /// Out of the obstacle.
    Point normal;
    /// Negative when they overlap.
    double gap = 0;
    /// Of a sweep's motion.
    double fraction = 0;
};

/// Touching counts.
bool Overlap(const Shape& first, const Shape& second);
/// For an overlap of any depth too: then the normal is the shortest way out.
std::optional<Contact> NearestContact(const Shape& shape, const Shape& obstacle);
/// The first contact of a moving sphere or capsule. One that overlaps at the start is stopped only from going deeper,
/// and not at all when its axis is inside the obstacle.
std::optional<Contact> Sweep(Shape shape, Point motion, const Shape& obstacle);

}  // namespace vantoro
