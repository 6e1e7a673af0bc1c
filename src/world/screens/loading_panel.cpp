/*
 * Starts a routine from OnInit that loads the target scene, waits for it and then changes the
 * scene state; both targets have to be read before the routine starts.
 */
#include "world/screens/loading_panel.h"

#include "engine/scene/scenes.h"
#include "framework/core/vantoro.h"
#include "session/launch/scene_fsm_component.h"

namespace vantoro {

void LoadingPanel::OnInit() {
    gotoSceneName = TryData<std::string>("GotoSceneName").value_or("");
    gotoSceneState = TryData<SceneState>("GotoSceneState").value_or(SceneState::None);
    StartRoutine(LoadScene());
}

Routine LoadingPanel::LoadScene() {
    const auto load = scenes::LoadAsync(gotoSceneName);
    // Waits for both conditions, as the state change must find the target scene active. The
    // captured load lives in the routine's own frame and so outlasts the suspension.
    co_await Until([&] { return load.IsDone() && scenes::ActiveName() == gotoSceneName; });
    Vantoro::Init().sceneFsmComponent->ChangeSceneState(gotoSceneState, false);
}

}  // namespace vantoro
