#pragma once

#include <functional>
#include <optional>

#include "framework/core/base_component.h"
#include "framework/core/release_handle.h"
#include "session/launch/scene_state_factory.h"

namespace vantoro {

struct NetConnectEvent;

/// Owns the client's state machine, on the root object: enters the launcher as it starts, updates the current state
/// every frame, and answers a lost connection with a restart. Main thread.
///
///     Vantoro::Init().sceneFsmComponent->ChangeSceneState(SceneState::LauncherState, false);
class SceneFsmComponent final : public BaseComponent {
public:
    /// Makes the states as the machine starts. Tests of other parts of the client put a stand-in for the launcher.
    static inline std::function<SceneStatePool()> MakeStates = SceneStateFactory::GetSceneState;

    void OnInit() override;

    /// `None` before `OnInit`.
    SceneState GetCurrentState() const;
    void ChangeSceneState(SceneState targetState, bool isAsync);
    /// Null before `OnInit`.
    SceneStateMgr* Mgr() { return sceneStateMgr ? &*sceneStateMgr : nullptr; }

private:
    void Update() override;
    void OnDestroy() override;
    void OnNetConnect(const NetConnectEvent& notice);

    std::optional<SceneStateMgr> sceneStateMgr;
    UnSubscribe netConnectUnSubscribe;
    /// The dialog about the lost network is showing.
    bool _isConnectColseShow = false;
};

}  // namespace vantoro
