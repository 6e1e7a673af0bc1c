/*
 * Holds what the states share: progress lines sent as events, the reset of the panels, and the
 * building of a space's content. The last goes from the current scene code to its style row, and
 * from there to the template at the row's path.
 */
#include "session/launch/scene_state_base.h"

#include "framework/core/events/event_component.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_root.h"
#include "session/launch/game_space_info.h"

namespace vantoro {

namespace {

/// Minutes that the content of a space stays parked once it is let go.
constexpr int SPACE_STAY_MINUTES = 5;

}  // namespace

std::string ToString(SceneState state) {
    switch (state) {
        case SceneState::None:
            return "None";
        case SceneState::LauncherState:
            return "LauncherState";
        case SceneState::LoginState:
            return "LoginState";
        case SceneState::LoadingState:
            return "LoadingState";
        case SceneState::HomeState:
            return "HomeState";
        case SceneState::SquareState:
            return "SquareState";
        case SceneState::CoffeeShopState:
            return "CoffeeShopState";
        case SceneState::TentInsideState:
            return "TentInsideState";
    }
    // The switch has no default, so a compiler can warn of an enumerator left out. A value outside
    // the enum ends up here: 9 gives "9".
    return std::to_string(static_cast<int>(state));
}

void SceneStateBase::LogInLoading(const std::string& msg) {
    Vantoro::Init().Event->Fire(LoadingTextEvent{.msg = msg});
}

void SceneStateBase::ClearSceneUIPanel() {
    // `IsQuit` is tested first, so that a state left during shutdown does not touch the UI root.
    if (!Vantoro::Init().IsQuit) Vantoro::Init().UIRoot->ResetUI();
}

SceneObject* SceneStateBase::LoadSceneObj() {
    const auto sceneCode = GameSpaceInfo::Instance().GetCurrentSceneCode();
    VantoLog::Debug("跳转场景：" + sceneCode);
    const auto* style = Vantoro::Init().TableData->GetSceneStyleInfoByServerSceneForm(sceneCode);
    if (!style) {
        VantoLog::error("没有场景配置：" + sceneCode);
        // Callers must expect null here: the missing row is logged, and nothing is loaded.
        return nullptr;
    }
    return TemplateLoad::Instance().Loads(style->ABPath, SPACE_STAY_MINUTES);
}

}  // namespace vantoro
