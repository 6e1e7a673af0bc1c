/*
 * Ties the state machine to the life of its component and to the network. `OnInit` builds the
 * machine, enters the launcher and only then listens for connection notices; `OnDestroy` leaves
 * the current state before it stops listening. Calls made before `OnInit` find no machine and do
 * nothing.
 */
#include "session/launch/scene_fsm_component.h"

#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"

namespace vantoro {

void SceneFsmComponent::OnInit() {
    BaseComponent::OnInit();
    // Must come before the change of state, which is silently dropped while the optional is empty.
    sceneStateMgr.emplace(MakeStates());
    ChangeSceneState(SceneState::LauncherState, false);
    netConnectUnSubscribe = Vantoro::Init().Event->Subscribe<NetConnectEvent>(this, &SceneFsmComponent::OnNetConnect);
}

SceneState SceneFsmComponent::GetCurrentState() const {
    return sceneStateMgr ? sceneStateMgr->GetCurrentState() : SceneState::None;
}

void SceneFsmComponent::ChangeSceneState(SceneState targetState, bool isAsync) {
    if (sceneStateMgr) sceneStateMgr->ChangeSceneState(targetState, isAsync);
}

void SceneFsmComponent::Update() {
    if (sceneStateMgr) sceneStateMgr->OnUpdate();
}

void SceneFsmComponent::OnDestroy() {
    // Changing to `None` runs the current state's `OnExit`, so that its callbacks are released; no
    // other state is entered.
    ChangeSceneState(SceneState::None, false);
    std::exchange(netConnectUnSubscribe, {})();
}

void SceneFsmComponent::OnNetConnect(const NetConnectEvent& notice) {
    auto& root = Vantoro::Init();
    // Runs on every notice, a successful connection included, as it stands before the tests.
    root.ExitVoiceRoom();
    if (notice.isConnect || notice.IsManualClose) return;
    if (notice.IsClearToken) {
        root.Restart();
        return;
    }
    // Several losses may be reported while the dialog is open. The flag stays set until its action
    // has run, so they add no second dialog.
    if (_isConnectColseShow) return;
    _isConnectColseShow = true;
    root.UIToast->ShowConfirmPanel({.title = "网络断开了",
                                    .action = {this,
                                               [this] {
                                                   Vantoro::Init().Restart();
                                                   _isConnectColseShow = false;
                                               }},
                                    .isShowCancel = false,
                                    .isTips = false});
}

}  // namespace vantoro
