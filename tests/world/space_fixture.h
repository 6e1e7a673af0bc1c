#pragma once

#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/events/world_events.h"
#include "framework/ui/panels/black_mask_panel.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/launch/loading_state.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_factory.h"
#include "session/launch/scene_state_tool.h"
#include "support/connected_test.h"
#include "world/components/character_model_com.h"
#include "world/scenes/world_scene_state.h"

namespace vantoro {

inline constexpr char HOME[] = "101-01-u1";
inline constexpr char SQUARE[] = "101-02-01";
inline constexpr char COFFEE_SHOP[] = "101-03-03";

/// What building a space may log: the scene table may have no row for a space's code, and a space's content may
/// carry behaviours of systems that are not part of the client yet.
inline auto SpaceContentNote() {
    return AnyOf(HasSubstr("没有场景配置"), HasSubstr("unknown behaviour"));
}

/// The launcher, which does nothing here but mark that no change of space is under way, as the real one does.
class StillLauncher final : public SceneStateBase {
    void OnEnter(const SceneHistory& /*historyState*/) override {
        SceneStateTool::senceStateLoadCourse = SceneStateTool::SenceStateLoadCourse::Finished;
    }
    void OnUpdate() override {}
    void OnExit() override {}
    std::string GetSceneName() const override { return "Launcher"; }
};

/// A world state over the built-in login scene, since the spaces' own scenes are content.
class StandInSpace final : public WorldSceneState {
public:
    std::string GetSceneName() const override { return "Login"; }

private:
    std::string EnterLog() const override { return "Enter the stand-in"; }
};

/// The real loading state between stand-ins.
inline SceneStatePool StandInStates() {
    SceneStatePool pool;
    pool.emplace(SceneState::LauncherState, std::make_unique<StillLauncher>());
    pool.emplace(SceneState::LoadingState, std::make_unique<LoadingState>());
    for (const auto state :
         {SceneState::HomeState, SceneState::SquareState, SceneState::CoffeeShopState, SceneState::TentInsideState}) {
        pool.emplace(state, std::make_unique<StandInSpace>());
    }
    return pool;
}

/// The real spaces, with their scenes and content.
inline SceneStatePool RealSpaceStates() {
    auto pool = SceneStateFactory::GetSceneState();
    pool[SceneState::LauncherState] = std::make_unique<StillLauncher>();
    return pool;
}

inline msg::playerDSV Player(const std::string& uid, int x = 1500, int y = 2500, int yaw = 90000) {
    msg::playerDSV player;
    player.mutable_base()->set_uid(uid);
    player.mutable_base()->set_nickname("阿" + uid);
    player.mutable_base()->set_model(101);
    player.set_posx(x);
    player.set_posy(y);
    player.set_rotation(yaw);
    player.set_scenestatus(1);
    return player;
}

inline msg::MsgEnterScenceResp EnterReply(const std::string& forward) {
    msg::MsgEnterScenceResp reply;
    reply.set_forward(forward);
    return reply;
}

/// The client on a scripted server, signed in as `UID`, with the real change of space and stand-ins for the world's
/// states.
class SpaceChangeTest : public ConnectedTest {
protected:
    explicit SpaceChangeTest(std::function<SceneStatePool()> states = StandInStates)
        : ConnectedTest(Content::Real, Mode::Headless, Start::ByTheTest) {
        SceneFsmComponent::MakeStates = std::move(states);
        Launch();
        CopyBundles();
        StartResources();
        Connect();
        AccountManager::Instance().AccountInfo.set_uid(UID);
    }

    static SceneState Current() { return Root().sceneFsmComponent->GetCurrentState(); }
    static bool IsMaskShown() { return Root().UIRoot->GetTargetPanelIsOpen<BlackMaskPanel>(); }
    static std::string SpaceCode() { return GameSpaceInfo::Instance().GetCurrentSceneCode(); }

    /// Runs frames until the state is current and its space has asked to be ready.
    void AwaitState(SceneState state) {
        for (int i = 0; i < 300 && Current() != state; ++i) Advance(0.05f);
        ASSERT_EQ(Current(), state);
        // A change that finds the mask still closed says so.
        for (const auto& error : log.TakeErrors())
            EXPECT_THAT(error, AnyOf(SpaceContentNote(), HasSubstr("此界面未关闭")));
    }

    /// The answered enter request, and the ready request of the space that it leads to.
    void Enter(const std::string& forward, SceneState state) {
        Enter(NextRequest<msg::MsgEnterScenceReq>(), forward, state);
    }
    void Enter(const msg::MsgEnterScenceReq& request, const std::string& forward, SceneState state) {
        Reply(request, EnterReply(forward));
        AwaitState(state);
        msg::MsgSceneReadyResp ready;
        ready.set_sceneindex(forward);
        ready.set_scenename("某处");
        Reply(NextRequest<msg::MsgSceneReadyReq>(), ready);
    }

    void AppearInSpace(const std::vector<msg::playerDSV>& players, int kind = 1) {
        msg::MsgScenePush push;
        push.set_kind(kind);
        for (const auto& player : players) *push.add_playerlist() = player;
        Deliver(push);
    }

    /// Signed in, standing in the own home.
    void EnterHome() {
        SceneStateTool::MsgEnterScenceReq(HOME);
        Enter(HOME, SceneState::HomeState);
        AppearInSpace({Player(UID)});
        Advance(1);
    }

    void Go(const std::string& colmar, const std::string& town, const std::string& space) {
        Root().Event->FireNow(GoToSpaceCommand{.colmarID = colmar, .townId = town, .spaceId = space});
    }
};

}  // namespace vantoro
