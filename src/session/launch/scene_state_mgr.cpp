/*
 * Moves between states by leaving the current one, recording the new one in the history and
 * entering it, in that order. The first history entry is the only record of the current state, so
 * `OnUpdate` and `ExitCurrent` both look it up there.
 */
#include "session/launch/scene_state_mgr.h"

#include <algorithm>

#include "framework/core/log/vanto_log.h"
#include "session/launch/loading_state.h"

namespace vantoro {

void SceneStateMgr::ChangeSceneState(SceneState targetState, bool isAsync) {
    if (targetState == SceneState::None) {
        ExitCurrent();
        PushHistoryState(SceneState::None);
        return;
    }
    // Looked up before anything is left, so an unknown target keeps the current state running.
    auto* target = Find(targetState);
    if (!target) {
        VantoLog::error("Not Find State : " + ToString(targetState));
        return;
    }
    ExitCurrent();
    if (isAsync) {
        // The pool must hold a `LoadingState` under this key. From home to the square the history
        // becomes Loading, Home, and after the later synchronous change Square, Loading, Home.
        auto& loading = dynamic_cast<LoadingState&>(*Find(SceneState::LoadingState));
        PushHistoryState(SceneState::LoadingState);
        loading.SetGotoSceneState(targetState, target->GetSceneName());
        loading.OnEnter(historyState);
        return;
    }
    PushHistoryState(targetState);
    target->OnEnter(historyState);
}

void SceneStateMgr::OnUpdate() {
    if (auto* current = Find(GetCurrentState())) current->OnUpdate();
}

SceneStateBase* SceneStateMgr::Find(SceneState state) const {
    const auto found = statePool.find(state);
    return found == statePool.end() ? nullptr : found->second.get();
}

void SceneStateMgr::PushHistoryState(SceneState sceneState) {
    std::shift_right(historyState.begin(), historyState.end(), 1);
    historyState[0] = sceneState;
}

void SceneStateMgr::ExitCurrent() {
    if (auto* current = Find(GetCurrentState())) current->OnExit();
}

}  // namespace vantoro
