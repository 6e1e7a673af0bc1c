#pragma once

#include <map>
#include <memory>

#include "session/launch/scene_state_base.h"

namespace vantoro {

/// The states by value; made once, by `SceneStateFactory`.
using SceneStatePool = std::map<SceneState, std::unique_ptr<SceneStateBase>>;

/// The client's phases as a state machine with a short history. A change is synchronous, or goes through the loading
/// state, which asks for the synchronous change to the target once its scene is there. Main thread.
///
///     mgr.ChangeSceneState(SceneState::SquareState, true);  // exits, shows the loading screen, later enters
class SceneStateMgr {
public:
    explicit SceneStateMgr(SceneStatePool pool) : statePool(std::move(pool)) {}

    /// A target outside the pool is logged and changes nothing. There is no guard against a change from inside
    /// `OnEnter`: it runs to its end within the outer one.
    void ChangeSceneState(SceneState targetState, bool isAsync);
    SceneState GetCurrentState() const { return historyState[0]; }
    const SceneHistory& GetAllHistoryState() const { return historyState; }
    void OnUpdate();
    SceneStateBase* Find(SceneState state) const;

private:
    void PushHistoryState(SceneState sceneState);
    void ExitCurrent();

    SceneStatePool statePool;
    SceneHistory historyState{};
};

}  // namespace vantoro
