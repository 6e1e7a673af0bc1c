/*
 * Carries a space through one visit. OnEnter builds at once when the state follows the loading
 * state; otherwise it loads the scene and waits for the loaded signal. Both ways meet in
 * OnReadyGaming, which sets up content, entity world, screens and props in that order and then
 * reports to the server. OnExit takes this down, including a hook whose scene never finished
 * loading. The single spaces join in through OpenOverHud and OnWorldReady.
 */
#include "world/scenes/world_scene_state.h"

#include "engine/scene/scenes.h"
#include "framework/core/kv_component.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/timer_mgr.h"
#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_root.h"
#include "session/launch/game_space_info.h"
#include "session/launch/scene_state_tool.h"
#include "session/net/net.h"
#include "world/scenes/scene_dynamic_build_component.h"
#include "world/screens/player_chat_system.h"
#include "world/screens/user_guide_panel.h"

namespace vantoro {

void WorldSceneState::OnEnter(const SceneHistory& historyState) {
    VantoLog::Debug(EnterLog());
    SceneStateTool::AddEventListen();
    if (historyState[1] == SceneState::LoadingState) return OnReadyGaming();
    // A hook from an earlier entry must not fire as well, or the space would be built twice. The
    // new one is added before the load starts, so its signal cannot be missed.
    UnhookSceneLoaded();
    _sceneLoadedHook = scenes::Loaded().Add(this, &WorldSceneState::OnSceneLoaded);
    (void)scenes::Load(GetSceneName());
}

void WorldSceneState::OnSceneLoaded() {
    UnhookSceneLoaded();
    OnReadyGaming();
}

void WorldSceneState::UnhookSceneLoaded() {
    // The member is emptied as it is read, so both the signal and OnExit may call this, in either
    // order.
    if (const auto hook = std::exchange(_sceneLoadedHook, std::nullopt)) scenes::Loaded().Remove(*hook);
}

void WorldSceneState::OnReadyGaming() {
    SceneObj = LoadSceneObj();
    // Must precede the props, which are created as entities in this world.
    Vantoro::Init().InitECS();
    OpenGamePanel();
    OpenOverHud();
    Vantoro::Init().UIRoot->Show<class PlayerHeadUI>();
    Vantoro::Init().UIRoot->Show<PlayerChatSystem>();
    OnWorldReady();
    SceneStateTool::OnBuildPropEntity();
    SceneStateTool::senceStateLoadCourse = SceneStateTool::SenceStateLoadCourse::Finished;
    // Comes last, when the world that the server's scene pushes need is complete.
    SceneStateTool::SendSceneReadyReqToServer();
}

void WorldSceneState::OpenGamePanel() const {
    auto& ui = *Vantoro::Init().UIRoot;
    if (NeedsMap()) {
        ui.Show<class GamePanel>({{"NeedMap", true}});
    } else {
        ui.Show<class GamePanel>();
    }
}

void WorldSceneState::OnExit() {
    UnhookSceneLoaded();
    // Listening ends before the entity world closes, so that no event is handled on a world being
    // taken down.
    SceneStateTool::DestroyEventListen();
    ClearSceneUIPanel();
    Vantoro::Init().CloseECS();
    if (auto* content = SceneObj.Get()) TemplateLoad::Instance().UnLoad(content, true);
    SceneObj = nullptr;
}

void WorldSceneState::OpenUserGuidePanel(float seconds) {
    auto& root = Vantoro::Init();
    // Any value but 0 means no timer is made at all.
    if (root.KV->GetInt(UserGuidePanel::IS_GUIDE, 0) != 0) return;
    auto& timers = *root.TimerMgr;
    const auto timer = timers.CreateTimer(seconds, false, false,
                                          {&root, [](std::uint32_t id, const std::vector<std::any>& /*params*/) {
                                               auto& app = Vantoro::Init();
                                               app.TimerMgr->DestroyTimer(id);
                                               // The home's and the square's may both be due.
                                               if (!app.UIRoot->GetTargetPanelIsOpen<UserGuidePanel>())
                                                   app.UIRoot->Show<UserGuidePanel>();
                                           }});
    timers.StartTimer(timer);
}

void SquareState::GetAllTentInfo() {
    // Sends one request per tent, so three ids make three messages. The town is fixed to the
    // square's instead of being read from the current space.
    const auto& space = GameSpaceInfo::Instance();
    const auto tents = Vantoro::Init().sceneBuildComponent->GetAllTentNetID(space.CurrentColmarID.value_or(""),
                                                                            GameSpaceInfo::SQUARE_TOWN);
    for (const auto& id : tents) {
        msg::MsgGetTentDetailsReq request;
        request.set_spaceid(id);
        Vantoro::Init().Net->Send(request);
    }
}

// The stage's bar opens before the room chat in the coffee shop and after it in a tent; either way its template keeps
// it under the room chat.
void CoffeeShopState::OpenOverHud() {
    Vantoro::Init().UIRoot->Show<class PublicMicAnchorPanel>();
}

void TentInsideState::OnWorldReady() {
    Vantoro::Init().UIRoot->Show<class PublicMicAnchorPanel>();
}

}  // namespace vantoro
