/*
 * Matches a vector by its straight distance from the expected one, so the axes add up: an offset
 * of (0.01, 0.01, 0) is about 0.014 and fails the default tolerance.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace vantoro {

MATCHER_P2(IsNearVector, expected, tolerance, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= tolerance;
}

/// `EXPECT_THAT(object.Position(), IsNear({1, 2, 3}));`
inline auto IsNear(Vec3 expected, float tolerance = 0.01f) {
    return IsNearVector(expected, tolerance);
}

}  // namespace vantoro
