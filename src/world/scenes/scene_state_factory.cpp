/*
 * Builds the pool of scene states, one object for each key, all constructed up front and owned by
 * the returned pool.
 */
#include "session/launch/scene_state_factory.h"

#include "session/launch/launcher_state.h"
#include "session/launch/loading_state.h"
#include "session/launch/login_state.h"
#include "world/scenes/world_scene_state.h"

namespace vantoro {

SceneStatePool SceneStateFactory::GetSceneState() {
    SceneStatePool pool;
    pool.emplace(SceneState::LauncherState, std::make_unique<LauncherState>());
    pool.emplace(SceneState::LoginState, std::make_unique<LoginState>());
    pool.emplace(SceneState::LoadingState, std::make_unique<LoadingState>());
    // The space change picks one of these four by town id, through StateOfTown. A state newly
    // returned there needs an entry here to be found in the pool.
    pool.emplace(SceneState::HomeState, std::make_unique<HomeState>());
    pool.emplace(SceneState::SquareState, std::make_unique<SquareState>());
    pool.emplace(SceneState::CoffeeShopState, std::make_unique<CoffeeShopState>());
    pool.emplace(SceneState::TentInsideState, std::make_unique<TentInsideState>());
    return pool;
}

}  // namespace vantoro
