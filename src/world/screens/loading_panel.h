#pragma once

#include "engine/core/routine.h"
#include "framework/ui/ui_base.h"
#include "session/launch/scene_state.h"

namespace vantoro {

/// The screen of the way between two spaces. It loads the target's scene and, once that scene is active, asks for
/// the target state. Data: "GotoSceneName", a `std::string`, and "GotoSceneState", a `SceneState`.
class LoadingPanel final : public UIBase {
    void OnInit() override;
    Routine LoadScene();

    std::string gotoSceneName;
    SceneState gotoSceneState = SceneState::None;
};

}  // namespace vantoro
