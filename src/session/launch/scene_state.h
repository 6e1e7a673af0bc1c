#pragma once

#include <array>
#include <string_view>

namespace vantoro {

/// The phases of the client, each with its own engine scene.
enum class SceneState {
    None = 0,
    LauncherState = 1,
    LoginState = 2,
    LoadingState = 3,
    HomeState = 4,
    SquareState = 5,
    CoffeeShopState = 6,
    TentInsideState = 7,
};

/// The name of the value, or its number when it names none.
std::string ToString(SceneState state);

/// The current state first, then the ones before it; `None` where there is nothing yet.
using SceneHistory = std::array<SceneState, 5>;

}  // namespace vantoro
