/*
 * Converts between quaternions, angles in degrees and directions, mostly by reading angles off
 * axes with `atan2`. Pitch takes the negated y, since a positive pitch looks down.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace vantoro {
namespace {

// Wraps a negative angle: -90 becomes 270, while -0.00005 becomes 0.
float ToPositiveDegrees(float radians) {
    constexpr float ROUNDING_NOISE = 1e-4f;  // degrees; without it "just below 0" would read as 360
    const float degrees = glm::degrees(radians);
    return degrees < -ROUNDING_NOISE ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so pitch stays within 90 degrees of the horizon. A pitch of 100
    // given to `FromEuler` comes back as 80, with yaw and roll both 180.
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
    if (level < 1e-4f) return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 direction) {
    if (Normalized(direction) == Vec3(0)) return NO_ROTATION;
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return glm::angleAxis(std::atan2(direction.x, direction.z), UP) * glm::angleAxis(pitch, RIGHT);
}

float AngleBetween(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped: a turn of
    // 270 degrees reads as 90.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

}  // namespace vantoro
