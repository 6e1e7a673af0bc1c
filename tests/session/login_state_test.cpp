#include "engine/io/http.h"
#include "framework/core/app_const.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/settings.h"
#include "framework/core/timer_mgr.h"
#include "session/account/account_manager.h"
#include "session/launch/launcher_state.h"
#include "session/launch/scene_fsm_component.h"
#include "support/connected_test.h"
#include "support/web_server.h"

namespace vantoro {

class ChoicePlayerModelPanel;
class LoginPanel;

namespace {

/// The login state on a scripted game server, from the moment the login service has let the user in.
class LoginStateTest : public ConnectedTest {
protected:
    static constexpr int CONNECT_TIMEOUT_FRAMES = 3;

    LoginStateTest() {
        http::TrustCertificates(web.CertificateFile());
        Settings::Instance().webApiUrl = web.Url("");
        Root().Net->Close(true);
        Await("the peer to see the end", [&] { return !peer.IsConnected(); });
        Root().sceneFsmComponent->ChangeSceneState(SceneState::LoginState, false);
        Frames();
    }

    static void Fire(auto event) {
        Root().Event->Fire(std::move(event));
    }
    static bool IsOpen(auto* panel) {
        (void)panel;
        return Root().UIRoot->GetTargetPanelIsOpen<std::remove_pointer_t<decltype(panel)>>();
    }
    int ConnectAttempts() const {
        return static_cast<int>(std::ranges::count_if(log.Lines(), [](const auto& line) {
            return line.find("开始连接网络:") != line.npos;
        }));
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
        std::erase_if(requests, [](const auto& request) { return request.path != "/qd/report"; });
        return requests;
    }

    WebServer web;
};

TEST_F(LoginStateTest, WithoutATokenItOpensTheLoginScreen) {
    EXPECT_TRUE(IsOpen(static_cast<LoginPanel*>(nullptr)));
}

TEST_F(LoginStateTest, AUserWhoHasAPlayerConnectsShakesHandsAndAsksForHomeOrTheSpaceNamed) {
    for (const auto& [forward, entered] : {std::pair{"", "201-01-u9"}, {"101-02-02", "101-02-02"}}) {
        SCOPED_TRACE(forward);
        Fire(LoginEvent{.isNeedCreate = true, .LoginType = LoginType::VerityCode});
        Welcome(forward);
        EXPECT_EQ(NextRequest<msg::MsgEnterScenceReq>().forward(), entered);
        Root().Restart();
        Root().sceneFsmComponent->ChangeSceneState(SceneState::LoginState, false);
    }
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(LoginStateTest, ANewUserMakesAnAvatarFirstAndIsReportedOnceTheHandshakeGivesTheUid) {
    Fire(LoginEvent{.isNeedCreate = false, .LoginType = LoginType::VerityCode});
    Frames();
    EXPECT_TRUE(IsOpen(static_cast<ChoicePlayerModelPanel*>(nullptr)));
    EXPECT_FALSE(peer.IsConnected());

    Fire(CreatePlayerSuccessEvent{});
    const auto handshake = NextRequest<msg::MsgConnectReq>();
    Advance(1);
    EXPECT_THAT(Reports(), IsEmpty());
    msg::MsgConnectResp reply;
    reply.mutable_player()->set_uid("u9");
    Reply(handshake, reply);
    Await("the registration report", [&] { return !Reports().empty(); });
    EXPECT_THAT(Reports()[0].body, HasSubstr("\"u9\""));
}

TEST_F(LoginStateTest, AFailedTokenLoginForgetsTheTokenAndOpensTheLoginScreen) {
    Root().Account->ClearToken();
    Root().UIRoot->Hide<LoginPanel>();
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
    Await("the first failure", [&] { return log.Has("连接服务器失败"); });
    for (int attempt = 2; attempt <= LoginState::MAX_CONNECT_TIME; ++attempt) {
        Advance(3);
        EXPECT_EQ(ConnectAttempts(), attempt - 1);
        Advance(0.2f);
        EXPECT_EQ(ConnectAttempts(), attempt);
        Await("the failure", [&] { return Dialog().empty() && Root().Net && !Root().Net->IsConnect(); });
        Frames(CONNECT_TIMEOUT_FRAMES);
    }
    Advance(3.2f);
    EXPECT_EQ(Dialog(), "连接失败 是否重试");
    EXPECT_EQ(ConnectAttempts(), LoginState::MAX_CONNECT_TIME);
    log.TakeErrors();

    Answer("确定");
    EXPECT_EQ(Root().sceneFsmComponent->GetCurrentState(), SceneState::LauncherState);
    Root().sceneFsmComponent->ChangeSceneState(SceneState::LoginState, false);
    Fire(LoginEvent{.isNeedCreate = true, .LoginType = LoginType::VerityCode});
    Await("a new first failure", [&] { return ConnectAttempts() == LoginState::MAX_CONNECT_TIME + 1; });
    Frames(CONNECT_TIMEOUT_FRAMES);
    Root().Restart();
    Advance(4);
    EXPECT_EQ(ConnectAttempts(), LoginState::MAX_CONNECT_TIME + 1);
    log.TakeErrors();
}

TEST_F(LoginStateTest, LeavingAfterARetryHasFiredSparesTheTimerThatTookItsId) {
    peer.RefuseConnections();
    Fire(LoginEvent{.isNeedCreate = true, .LoginType = LoginType::VerityCode});
    Await("the first failure", [&] { return log.Has("连接服务器失败"); });
    peer.AcceptConnections();
    Advance(3.2f);
    NextRequest<msg::MsgConnectReq>();
    Advance(0.2f);  // the fired timer is taken back, and its id is free

    bool fired = false;
    const Scope owner;
    auto& timers = *Root().TimerMgr;
    const auto id = timers.CreateTimer(1, false, false, {&owner, [&] { fired = true; }});
    timers.StartTimer(id);
    Root().Restart();
    Advance(1.2f);
    EXPECT_TRUE(fired);
    log.TakeErrors();
}

}  // namespace
}  // namespace vantoro
