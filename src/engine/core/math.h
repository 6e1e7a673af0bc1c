#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed with y up: yaw 0 faces +z, yaw 90 faces +x, a positive pitch looks down. Angles are degrees.
namespace vantoro {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Quat NO_ROTATION{1, 0, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 FORWARD{0, 0, 1};

/// sRGB, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

struct Ray {
    Vec3 origin, direction;
};

/// From (pitch, yaw, roll): rolls first, then pitches, then yaws.
Quat FromEuler(Vec3 degrees);
/// To (pitch, yaw, roll), each in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that faces along a direction without rolling; none for a zero direction.
Quat LookRotation(Vec3 direction);
/// The angle of the shortest turn between two rotations.
float AngleBetween(Quat from, Quat to);
/// Of length one; a vector too short to have a direction gives zero.
Vec3 Normalized(Vec3 vector);

}  // namespace vantoro
