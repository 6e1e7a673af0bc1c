#pragma once

#include "engine/core/math.h"

namespace vantoro {

/// The spring square, where the journeys that sign in on it arrive.
inline constexpr char SQUARE[] = "101-02-02";
/// The spring square's free tent.
inline constexpr char TENT[] = "101-04-2";
/// Where the tent stands, as the server's configuration has it.
inline const Vec3 TENT_AT{37.3f, 0, 66};
/// Before the bench that faces the spring square's spawn point, which the server puts at (24, 31.8).
inline const Vec3 BEFORE_THE_BENCH{24, 0, 30.6f};

/// The user of several journeys, and that user's home.
inline constexpr char WALKER[] = "walker";
inline constexpr char WALKER_HOME[] = "201-01-walker";
/// The home of the user "ann".
inline constexpr char ANN_HOME[] = "201-01-ann";

/// The avatar model Mei.
inline constexpr int MEI = 101;

}  // namespace vantoro
