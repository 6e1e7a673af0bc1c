/*
 * Hooks the scene-loaded signal before it starts loading its own scene, and hands the target kept
 * by `SetGotoSceneState` to `LoadingPanel` when the signal comes.
 */
#include "session/launch/loading_state.h"

#include "engine/scene/scenes.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"

namespace vantoro {

void LoadingState::SetGotoSceneState(SceneState gotoSceneState, std::string gotoSceneName) {
    this->gotoSceneState = gotoSceneState;
    this->gotoSceneName = std::move(gotoSceneName);
}

void LoadingState::OnEnter(const SceneHistory& /*historyState*/) {
    VantoLog::Debug("EnterLoading!");
    UnhookSceneLoaded();
    _sceneLoadedHook = scenes::Loaded().Add(this, &LoadingState::OnSceneLoaded);
    (void)scenes::Load(GetSceneName());
}

void LoadingState::OnSceneLoaded() {
    // Goes first because the signal is not tied to this scene: the target's scene, loaded later,
    // would otherwise open the panel a second time.
    UnhookSceneLoaded();
    Vantoro::Init().UIRoot->Show<class LoadingPanel>(
        {{"GotoSceneName", gotoSceneName}, {"GotoSceneState", gotoSceneState}});
}

void LoadingState::OnExit() {
    UnhookSceneLoaded();
    ClearSceneUIPanel();
}

void LoadingState::UnhookSceneLoaded() {
    if (const auto hook = std::exchange(_sceneLoadedHook, std::nullopt)) scenes::Loaded().Remove(*hook);
}

}  // namespace vantoro
