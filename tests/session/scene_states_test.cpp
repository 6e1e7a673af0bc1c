/*
 * Runs the scene state machine with states that write into a journal, then compares that journal
 * and the machine's history with the expected order. The fixture installs its pool of states first
 * and launches afterwards, so the journal starts with the launcher being entered. Tests ask for
 * changes through ChangeSceneState or fire connection events on the bus, run frames, and read the
 * outcome. A separate fixture with a connected peer checks which messages a pause and a resume
 * send.
 */
#include "engine/scene/scenes.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "session/launch/loading_state.h"
#include "session/launch/scene_fsm_component.h"
#include "support/connected_test.h"

namespace vantoro {

// Named only as a template argument here, so a declaration is enough.
class LoadingPanel;

namespace {

/// Stands for a state, and writes down what happens to it.
class Recording final : public SceneStateBase {
public:
    Recording(std::string name, std::string scene, std::vector<std::string>& journal)
        : _name(std::move(name)), _scene(std::move(scene)), _journal(journal) {}

    // Index 0 of the history is the state being entered and index 1 the one before it. The active
    // scene is read at the moment of entry, so each line also shows whether the scene was there
    // before the state began.
    void OnEnter(const SceneHistory& historyState) override {
        _journal.push_back(
            fmt::format("enter {} after {} in {}", _name, ToString(historyState[1]), scenes::ActiveName()));
    }
    void OnUpdate() override {}
    void OnExit() override { _journal.push_back("exit " + _name); }
    std::string GetSceneName() const override { return _scene; }

private:
    std::string _name;
    std::string _scene;
    // Shared by all recording states, so that their entries fall into one common order. The vector
    // belongs to the fixture and has to outlive the states, since OnExit writes to it.
    std::vector<std::string>& _journal;
};

/// The real machine and loading state, with recording states around them. The home's scene is the login's, which
/// is built in.
class SceneStates : public ClientTest {
protected:
    // The start is left to the constructor body because MakeStates has to be set before Launch()
    // runs. The pool holds no TentInsideState, which a later test relies on.
    SceneStates() : ClientTest(Content::Real, Mode::Headless, Start::ByTheTest) {
        SceneFsmComponent::MakeStates = [this] {
            SceneStatePool pool;
            pool.emplace(SceneState::LauncherState, std::make_unique<Recording>("launcher", "Launcher", journal));
            pool.emplace(SceneState::LoginState, std::make_unique<Recording>("login", "Login", journal));
            pool.emplace(SceneState::LoadingState, std::make_unique<LoadingState>());
            pool.emplace(SceneState::HomeState, std::make_unique<Recording>("home", "Login", journal));
            return pool;
        };
        Launch();
    }
    /// Before the journal goes: the states exit as the root is destroyed.
    ~SceneStates() override { Quit(); }

    static SceneFsmComponent& Fsm() { return *Root().sceneFsmComponent; }
    // Copies the history, newest first, into a vector that ElementsAre can compare. Places not yet
    // used hold None.
    static std::vector<SceneState> History() {
        const auto& history = Fsm().Mgr()->GetAllHistoryState();
        return {history.begin(), history.end()};
    }
    static bool IsLoadingScreenOpen() { return Root().UIRoot->GetTargetPanelIsOpen<LoadingPanel>(); }

    std::vector<std::string> journal;
};

using enum SceneState;

TEST_F(SceneStates, StartUpEntersTheLauncherWithNothingBefore) {
    EXPECT_THAT(journal, ElementsAre("enter launcher after None in Launcher"));
    EXPECT_THAT(History(), ElementsAre(LauncherState, None, None, None, None));
}

TEST_F(SceneStates, AChangeOfSpaceShowsTheLoadingScreenAndEntersTheTargetOnceItsSceneIsActive) {
    // With true the change goes by way of LoadingState, which heads the history at once, before
    // any frame has run. The target is not in the history yet.
    Fsm().ChangeSceneState(HomeState, true);
    EXPECT_THAT(History(), ElementsAre(LoadingState, LauncherState, None, None, None));
    EXPECT_EQ(journal.back(), "exit launcher");

    Frames();
    EXPECT_EQ(scenes::ActiveName(), "Loading");
    EXPECT_TRUE(IsLoadingScreenOpen());
    EXPECT_EQ(journal.back(), "exit launcher");

    Frames(5);
    // The last entry proves two things: home follows LoadingState rather than the launcher, and
    // the Login scene was already active when OnEnter ran.
    EXPECT_THAT(journal, ElementsAre("enter launcher after None in Launcher", "exit launcher",
                                     "enter home after LoadingState in Login"));
    EXPECT_FALSE(IsLoadingScreenOpen());
    EXPECT_THAT(History(), ElementsAre(HomeState, LoadingState, LauncherState, None, None));
}

TEST_F(SceneStates, TheHistoryKeepsFiveAndATargetWithoutAStateChangesNothing) {
    // With false the states change directly. The launcher and these six changes make seven
    // entries, of which the newest five stay: the launcher and the first login drop out.
    for (const auto state : {LoginState, HomeState, LoginState, HomeState, LoginState, HomeState}) {
        Fsm().ChangeSceneState(state, false);
    }
    EXPECT_THAT(History(), ElementsAre(HomeState, LoginState, HomeState, LoginState, HomeState));

    journal.clear();
    // The empty journal shows that the current state is not exited when the target has none of its
    // own. The error gives the target's name, or its number when it has no name, as for 9.
    Fsm().ChangeSceneState(TentInsideState, false);
    Fsm().ChangeSceneState(SceneState{9}, false);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Not Find State : TentInsideState"), HasSubstr("Not Find State : 9")));
    EXPECT_THAT(journal, IsEmpty());

    // None is a valid target although the pool has no state for it. The first call exits home and
    // the second finds nothing to exit, yet both are recorded, which pushes the two oldest entries
    // out.
    Fsm().ChangeSceneState(None, false);
    Fsm().ChangeSceneState(None, false);
    EXPECT_THAT(journal, ElementsAre("exit home"));
    EXPECT_THAT(History(), ElementsAre(None, None, HomeState, LoginState, HomeState));
}

TEST_F(SceneStates, ALostConnectionAsksOnceAndRestartsAndAFatalOneRestartsAtOnce) {
    Fsm().ChangeSceneState(HomeState, false);
    journal.clear();
    auto& bus = *Root().Event;
    // Neither a successful connection nor a closing that was asked for brings up the dialog.
    bus.Fire(NetConnectEvent{.isConnect = true});
    bus.Fire(NetConnectEvent{.IsManualClose = true});
    Frames();
    EXPECT_EQ(Dialog(), "");

    bus.Fire(NetConnectEvent{});
    bus.Fire(NetConnectEvent{});
    Frames();
    EXPECT_EQ(Dialog(), "网络断开了");
    // This event restarts without waiting for an answer, while the dialog from the earlier loss is
    // still open. Confirming that dialog then restarts once more, so the launcher is exited and
    // entered again with itself as its predecessor.
    bus.Fire(NetConnectEvent{.IsClearToken = true});
    Frames();
    EXPECT_THAT(journal, ElementsAre("exit home", "enter launcher after HomeState in Launcher"));

    Answer("确定");
    EXPECT_EQ(Dialog(), "");
    EXPECT_THAT(journal, ElementsAre("exit home", "enter launcher after HomeState in Launcher", "exit launcher",
                                     "enter launcher after LauncherState in Launcher"));
    // The answer ends the asking, so a new loss may ask again.
    bus.Fire(NetConnectEvent{});
    Frames();
    EXPECT_EQ(Dialog(), "网络断开了");
}

/// The client connected to a scripted peer, with the real states but an idle launcher.
class PauseTest : public ConnectedTest {};

TEST_F(PauseTest, GoingAwayAndComingBackIsToldOncePastTheLoginAlsoWhileLoading) {
    // This first round happens in the launcher and must send nothing. The final count of two would
    // be four if it did.
    engine->SetPaused(true);
    engine->SetPaused(false);

    // The loading state has no joystick to let go of.
    Root().sceneFsmComponent->ChangeSceneState(LoginState, true);
    engine->SetPaused(true);
    engine->SetPaused(false);
    // Leaving is told with true and coming back with false, in that order.
    EXPECT_TRUE(NextRequest<msg::MsgChangeBGReq>().leave());
    EXPECT_FALSE(NextRequest<msg::MsgChangeBGReq>().leave());
    EXPECT_EQ(peer.Received<msg::MsgChangeBGReq>().size(), 2);
}

}  // namespace
}  // namespace vantoro
