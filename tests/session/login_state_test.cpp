/*
 * Runs the login state against a scripted game server and a local web server. The constructor ends
 * the connection that the harness made and enters the state; the tests then fire the login events
 * themselves, since no login service takes part. From there they answer or refuse the connection
 * and watch the panels, loading texts, dialogs and reports. Retry delays are measured in game
 * time, while the outcome of a connection is awaited.
 */
#include "session/launch/login_state.h"

#include "engine/io/http.h"
#include "framework/core/app_const.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/settings.h"
#include "framework/core/timer_mgr.h"
#include "session/account/account_manager.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_base.h"
#include "support/connected_test.h"
#include "support/web_server.h"

namespace vantoro {

class ChoicePlayerModelPanel;
class LoginPanel;

namespace {

/// The login state on a scripted game server, from the moment the login service has let the user in.
class LoginStateTest : public ConnectedTest {
protected:
    LoginStateTest() {
        http::TrustCertificates(web.CertificateFile());
        Settings::Instance().webApiUrl = Settings::Instance().storageUrl = web.Url("");
        web.On("/qd/report", {.body = "{}"});
        web.On("/conf/ReviewConfig.json", {.body = R"({"reviewings": []})"});
        // The user whom the handshake names, as the account tells.
        Root().GetSignedInUser = [] { return Vantoro::SignedInUser{.uid = AccountManager::Instance().Uid()}; };
        Root().Event->Subscribe<LoadingTextEvent>(&scope,
                                                  [this](const LoadingTextEvent& e) { texts.push_back(e.msg); });
        Root().Net->Close(true);
        // Until the peer has seen the end, the old connection could pass for one that the login
        // state opened.
        Await("the peer to see the end", [&] { return !peer.IsConnected(); });
        Root().sceneFsmComponent->ChangeSceneState(SceneState::LoginState, false);
        Frames();
    }

    static void Fire(auto event) { Root().Event->Fire(std::move(event)); }
    static bool IsOpen(auto* panel) {
        (void)panel;
        return Root().UIRoot->GetTargetPanelIsOpen<std::remove_pointer_t<decltype(panel)>>();
    }
    static constexpr float RETRY_SECONDS = 3.05f;

    /// The game time that passes until `done` holds, five seconds at most.
    float SecondsUntil(const std::function<bool()>& done) {
        float waited = 0;
        // Overshoots by at most one frame, well within the 0.15 s that the callers allow.
        for (; !done() && waited < 5; waited += FRAME_SECONDS) Advance(FRAME_SECONDS);
        return waited;
    }
    /// Those of the login state: the harness connected once before it.
    int ConnectAttempts() const {
        // Counts over the whole log of the test, so attempts made before the state was left and
        // entered again stay in the number.
        return static_cast<int>(std::ranges::count_if(
                   log.Lines(), [](const auto& line) { return line.find("开始连接网络:") != line.npos; })) -
               1;
    }
    /// Answers the handshake as the user "u9".
    void Welcome(const std::string& forward = "") {
        msg::MsgConnectResp reply;
        reply.mutable_player()->set_uid("u9");
        reply.set_forward(forward);
        Reply(NextRequest<msg::MsgConnectReq>(), reply);
    }
    std::vector<WebServer::Received> Reports() const {
        auto requests = web.Requests();
        // The web server gets other requests too, such as the one for the review configuration.
        std::erase_if(requests, [](const auto& request) { return request.path != "/qd/report"; });
        return requests;
    }

    bool Shown(const std::string& text) const { return std::ranges::find(texts, text) != texts.end(); }

    WebServer web;
    const Scope scope;
    std::vector<std::string> texts;
};

TEST_F(LoginStateTest, WithoutATokenItOpensTheLoginScreen) {
    EXPECT_TRUE(IsOpen(static_cast<LoginPanel*>(nullptr)));
}

TEST_F(LoginStateTest, AUserWhoHasAPlayerConnectsShakesHandsAndAsksForHomeOrTheSpaceNamed) {
    // An empty forward leads to the home space, whose name ends in the uid, so "u9" gives
    // "201-01-u9". A forward that names a space is entered as it stands.
    for (const auto& [forward, entered] : {std::pair{"", "201-01-u9"}, {"101-02-02", "101-02-02"}}) {
        SCOPED_TRACE(forward);
        // Go by the effect and not by the name: with `isNeedCreate` true the state connects at
        // once, with false it first opens the choice of an avatar.
        Fire(LoginEvent{.isNeedCreate = true, .LoginType = LoginType::VerityCode});
        Welcome(forward);
        EXPECT_EQ(NextRequest<msg::MsgEnterScenceReq>().forward(), entered);
        // Leaves the state, so that the second round enters it afresh.
        Root().Restart();
        Root().UIRoot->ResetUI();  // as the launcher would
        Root().sceneFsmComponent->ChangeSceneState(SceneState::LoginState, false);
    }
    // Users who already have a player are not reported as registrations.
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(LoginStateTest, ANewUserMakesAnAvatarFirstAndIsReportedOnceTheHandshakeGivesTheUid) {
    CopyBundles();
    StartResources();
    Fire(LoginEvent{.isNeedCreate = false, .LoginType = LoginType::VerityCode});
    Frames();
    EXPECT_TRUE(IsOpen(static_cast<ChoicePlayerModelPanel*>(nullptr)));
    // The connection waits until the avatar has been made.
    EXPECT_FALSE(peer.IsConnected());

    Fire(CreatePlayerSuccessEvent{});
    const auto handshake = NextRequest<msg::MsgConnectReq>();
    // The handshake is held unanswered for a second. The uid comes only with the reply, so a
    // report sent by now would lack it.
    Advance(1);
    EXPECT_THAT(Reports(), IsEmpty());
    msg::MsgConnectResp reply;
    reply.mutable_player()->set_uid("u9");
    Reply(handshake, reply);
    Await("the registration report", [&] { return log.Has("上报成功"); });
    ASSERT_THAT(Reports(), SizeIs(1));
    EXPECT_THAT(Reports()[0].body, HasSubstr("\"u9\""));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("上报Code：200")));  // the report logs its status so
}

TEST_F(LoginStateTest, AFailedTokenLoginForgetsTheTokenAndOpensTheLoginScreen) {
    Root().Account->ClearToken();
    // The screen opened on entry, as there is no token; it is hidden so that a later opening can
    // be seen.
    Root().UIRoot->Hide<LoginPanel>();
    // The failure of a login by code does not open the screen again; only that of a login by token
    // does.
    Fire(LoginFailEvent{.LoginLoginType = LoginType::VerityCode, .ErrorCode = 4410});
    Frames();
    EXPECT_FALSE(IsOpen(static_cast<LoginPanel*>(nullptr)));
    Fire(LoginFailEvent{.LoginLoginType = LoginType::Token, .ErrorCode = 4410});
    Frames();
    EXPECT_TRUE(IsOpen(static_cast<LoginPanel*>(nullptr)));
    EXPECT_FALSE(Root().Account->HasToken());
}

TEST_F(LoginStateTest, ThreeFailedConnectsThreeSecondsApartAskToRestartAndLeavingStopsTheRetries) {
    peer.RefuseConnections();
    Fire(LoginEvent{.isNeedCreate = true, .LoginType = LoginType::VerityCode});
    Await("the first failure", [&] { return Shown("连接服务器失败，3秒后重试中"); });
    // The login event made attempt 1, so the loop begins with the second.
    for (int attempt = 2; attempt <= LoginState::MAX_CONNECT_TIME; ++attempt) {
        // Without this, the wait below would find the text of the previous failure and return at
        // once.
        texts.clear();
        EXPECT_NEAR(SecondsUntil([&] { return ConnectAttempts() == attempt; }), RETRY_SECONDS, 0.15f);
        Await("the failure", [&] { return Shown("连接服务器失败，3秒后重试中"); });
    }
    // The last failure also waits its three seconds, and then brings the dialog in place of
    // another attempt.
    EXPECT_NEAR(SecondsUntil([&] { return !Dialog().empty(); }), RETRY_SECONDS, 0.15f);
    EXPECT_EQ(Dialog(), "连接失败 是否重试");
    Frames();
    EXPECT_TRUE(Shown("连接服务器失败，请检查网络是否可用"));
    EXPECT_EQ(ConnectAttempts(), LoginState::MAX_CONNECT_TIME);
    log.TakeErrors();

    Answer("确定");
    EXPECT_EQ(Root().sceneFsmComponent->GetCurrentState(), SceneState::LauncherState);
    Root().UIRoot->ResetUI();  // as the launcher would
    Root().sceneFsmComponent->ChangeSceneState(SceneState::LoginState, false);
    Fire(LoginEvent{.isNeedCreate = true, .LoginType = LoginType::VerityCode});
    texts.clear();
    // The count of failures starts anew on entry: this one announces a retry again and not the
    // dialog.
    Await("a new first failure", [&] { return Shown("连接服务器失败，3秒后重试中"); });
    Root().Restart();
    // The restart came during the delay, and four seconds outlast it, so a retry left running
    // would have added an attempt.
    Advance(4);
    // Three attempts from the first visit and one from the second make four.
    EXPECT_EQ(ConnectAttempts(), LoginState::MAX_CONNECT_TIME + 1);
    log.TakeErrors();
}

TEST_F(LoginStateTest, LeavingAfterARetryHasFiredSparesTheTimerThatTookItsId) {
    peer.RefuseConnections();
    Fire(LoginEvent{.isNeedCreate = true, .LoginType = LoginType::VerityCode});
    Await("the first failure", [&] { return Shown("连接服务器失败，3秒后重试中"); });
    peer.AcceptConnections();
    // Just past the three-second delay: the retry fires, and this time the peer accepts.
    Advance(3.2f);
    NextRequest<msg::MsgConnectReq>();
    Advance(0.2f);  // the fired timer is taken back, and its id is free

    bool fired = false;
    const Scope owner;
    auto& timers = *Root().TimerMgr;
    // The new timer gets the id that the fired retry gave back. If the login state still held that
    // id when it is left, it would stop this timer, and `fired` would stay false.
    const auto id = timers.CreateTimer(1, false, false, {&owner, [&] { fired = true; }});
    timers.StartTimer(id);
    Root().Restart();
    // Long enough for the one-second timer to run out after the restart.
    Advance(1.2f);
    EXPECT_TRUE(fired);
    log.TakeErrors();
}

}  // namespace
}  // namespace vantoro
