#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "session/launch/scene_state_base.h"

namespace vantoro {

/// The way between two states: it loads the small "Loading" scene and opens the loading screen there, which loads the
/// target's scene and then asks for the change to the target.
class LoadingState final : public SceneStateBase {
public:
    void OnEnter(const SceneHistory& historyState) override;
    void OnUpdate() override {}
    void OnExit() override;
    std::string GetSceneName() const override { return "Loading"; }

    void SetGotoSceneState(SceneState gotoSceneState, std::string gotoSceneName);

private:
    void OnSceneLoaded();
    void UnhookSceneLoaded();

    std::string gotoSceneName;
    SceneState gotoSceneState = SceneState::None;
    std::optional<ListenerId> _sceneLoadedHook;
};

}  // namespace vantoro
