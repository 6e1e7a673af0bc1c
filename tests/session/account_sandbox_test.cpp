/*
 * Takes the client's account code through sign-in, verification, player creation, the game server
 * handshake and the friend list, with the sandbox answering as both login service and game server.
 * Login goes over HTTP and yields a token. A later login with that token aims the socket at the
 * game port, and the connect request is sent when the server's sign event arrives. Tests reach
 * into the sandbox for the SMS code or the stored users, and start it again on the same directory
 * to see what was kept.
 */
#include "engine/io/http.h"
#include "framework/core/app_const.h"
#include "framework/core/events/event_component.h"
#include "framework/core/kv_component.h"
#include "framework/core/settings.h"
#include "sandbox/sandbox.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "session/net/net.h"
#include "support/client_test.h"

namespace vantoro {
namespace {

// Without the country code, as `SentCode` takes it. Requests for an SMS code must put +86 before
// it.
constexpr char PHONE[] = "13800000000";

/// The client's account session on the sandbox's login service and game server.
class AccountOnSandbox : public ClientTest {
protected:
    AccountOnSandbox() { StartSandbox(); }

    // May be called in the middle of a test. The old sandbox is gone before the next opens the
    // same directory, and the settings are loaded again so that the client finds the new one.
    void StartSandbox() {
        sandbox.reset();
        sandbox.emplace(sandbox::Options{.stateDir = folder / "sandbox"});
        Settings::Instance().Load(sandbox->SettingsFile());
        http::TrustCertificates(Settings::Instance().trustedCertificateFile);
    }

    // Both types are deduced from the function pointer, which is why callers can pass the request
    // as a bare braced list. Turns a callback into a return value, and after a timeout gives back
    // a default reply on top of the failed check.
    template <class Reply, class Request>
    Reply Ask(void (*post)(const Request&, LoginHttps::Resp<Reply>), const Request& request) {
        std::optional<Reply> heard;
        post(request, {&scope, [&](const Reply& reply) { heard = reply; }});
        EXPECT_TRUE(WaitFor([&] { return heard.has_value(); }));
        return heard.value_or(Reply{});
    }

    /// Signs in with an SMS code, and returns the token.
    std::string SignInByCode() {
        EXPECT_EQ(Ask(&LoginHttps::SendSMSTokenToLogin, {.phoneNum = std::string("+86") + PHONE}).code, 200);
        const auto code = sandbox->SentCode(PHONE);
        EXPECT_EQ(code.size(), 4);
        // A wrong guess must not use up the code: the right one is still accepted afterwards.
        const auto wrong = Ask(&LoginHttps::LoginBySMS, {.phoneNum = std::string("+86") + PHONE, .code = "x"});
        EXPECT_EQ(wrong.message, "验证码错误");
        const auto reply = Ask(&LoginHttps::LoginBySMS, {.phoneNum = std::string("+86") + PHONE, .code = code});
        EXPECT_EQ(reply.code, 200);
        // Holds only while the phone number has neither been verified nor given a player, so this
        // helper is for use before those steps.
        EXPECT_FALSE(reply.data.hasVerified);
        EXPECT_FALSE(reply.data.hasPlayer);
        return reply.data.token;
    }

    std::optional<sandbox::Sandbox> sandbox;
    Scope scope;
};

TEST_F(AccountOnSandbox, NewUserIsKeptAcrossRestartsAndConnectsWithThePassport) {
    const auto token = SignInByCode();
    EXPECT_EQ(Ask(&LoginHttps::VerifyIDCard, {.token = token, .realName = "王小明", .cardno = "1234"}).message,
              "身份信息有误");
    EXPECT_EQ(
        Ask(&LoginHttps::VerifyIDCard, {.token = token, .realName = "王小明", .cardno = "11010519491231002X"}).code,
        200);
    bool created = false;
    // Called directly because this function takes a further argument after the callback, which
    // does not fit `Ask`.
    LoginHttps::CreatePlayer({.token = token, .nickname = "小明", .gender = 1, .model = 101},
                             {&scope, [&](const HttpLoginResp& reply) { created = reply.code == 200; }}, {});
    ASSERT_TRUE(WaitFor([&] { return created; }));

    // From here on, token, verification and player can only come from what the first sandbox wrote
    // to disk.
    StartSandbox();
    // `TokenLogin` takes no token as argument and finds it in the key-value store.
    Root().KV->SetString(KV_ACCOUNT_TOKEN, token);
    std::optional<LoginEvent> login;
    Root().Event->Subscribe<LoginEvent>(&scope, [&](const LoginEvent& e) { login = e; });
    Root().Account->TokenLogin();
    ASSERT_TRUE(WaitFor([&] { return login.has_value(); }));
    // The flag is true for a user whose player already exists, so don't read it as a request to
    // create one.
    EXPECT_TRUE(login->isNeedCreate);
    EXPECT_EQ(AppConst::SocketPort, sandbox->GamePort());

    Root().Account->Init();
    // The connect request has to wait for the sign event, so the subscription is made before the
    // connection is opened. The uid stays empty until the server's reply fills the profile.
    Root().Event->Subscribe<NetReceiveSignEvent>(&scope, [&] { Root().Account->MsgConnectReq({}); });
    Root().Net->Contect2Server(nullptr);
    ASSERT_TRUE(WaitFor([&] { return !Root().Account->Uid().empty(); }));
    EXPECT_EQ(Root().Account->AccountInfo.nickname(), "小明");
    EXPECT_EQ(Root().Account->AccountInfo.model(), 101);
    EXPECT_EQ(Root().GetSignedInUser()->uid, Root().Account->Uid());

    int changed = 0;
    // Gender, nickname, bio and model, in that order. The nickname is not given and must survive
    // on the server.
    Root().Account->Modify(2, std::nullopt, "你好", 100, {&scope, [&](const msg::MsgModifyBasePlayerResp& reply) {
                                                              changed = reply.codemsg().code();
                                                          }});
    ASSERT_TRUE(WaitFor([&] { return changed != 0; }));
    EXPECT_EQ(changed, 200);
    const auto kept =
        sandbox->Call([](sandbox::GameServer&, sandbox::Users& users) { return users.All().begin()->second.profile; });
    EXPECT_EQ(kept.nickname(), "小明");
    EXPECT_EQ(kept.model(), 100);
    EXPECT_EQ(kept.bio(), "你好");
    Root().Net->Close(true);
}

TEST_F(AccountOnSandbox, CodeIsSentOnlyForARequestSignedWithTheKey) {
    // A copy, not a reference, since the setting is overwritten below and put back for the second
    // half.
    const auto key = Settings::Instance().loginSigningKey;
    EXPECT_EQ(key.size(), 9);
    Settings::Instance().loginSigningKey = "not-the-key";
    const auto refused = Ask(&LoginHttps::SendSMSTokenToLogin, {.phoneNum = std::string("+86") + PHONE});
    EXPECT_EQ(refused.message, "签名无效");
    Settings::Instance().loginSigningKey = key;
    // Now the signature is right and the request fails only for the country code it lacks.
    EXPECT_EQ(Ask(&LoginHttps::SendSMSTokenToLogin, {.phoneNum = std::string(PHONE)}).message, "手机号格式不正确");
    EXPECT_EQ(sandbox->SentCode(PHONE), "");
}

TEST_F(AccountOnSandbox, OnlyTheReviewAccountSignsInWithAPassword) {
    const auto& settings = Settings::Instance();
    ASSERT_EQ(settings.reviewPhone.size(), 11);
    // The password is the right one, so the refusal is due to the phone number alone.
    EXPECT_EQ(Ask(&LoginHttps::PWDLogin, {.phoneNum = PHONE, .pwd = settings.reviewPassword}).message,
              "账号或密码错误");
    const auto reply = Ask(&LoginHttps::PWDLogin, {.phoneNum = settings.reviewPhone, .pwd = settings.reviewPassword});
    EXPECT_EQ(reply.code, 200);
    EXPECT_TRUE(reply.data.hasVerified);
    EXPECT_FALSE(reply.data.connectPassport.empty());
}

TEST_F(AccountOnSandbox, FriendsArriveAfterTheHandshakeAndPageIn) {
    std::optional<LoginEvent> login;
    Root().Event->Subscribe<LoginEvent>(&scope, [&](const LoginEvent& e) { login = e; });
    const auto& settings = Settings::Instance();
    Root().Account->PWDLogin(settings.reviewPhone, settings.reviewPassword, {});
    ASSERT_TRUE(WaitFor([&] { return login.has_value(); }));
    sandbox->Call([&](sandbox::GameServer&, sandbox::Users& users) {
        auto& me = *users.FindByPhone(settings.reviewPhone);
        // Twelve friends are more than the ten that come with the first page, which leaves two for
        // a second request.
        for (int i = 0; i < 12; ++i) users.Befriend(me, users.AddAccount({}));
    });

    int updates = 0;
    Root().Event->Subscribe<FriendDataUpdateEvent>(&scope, [&] { ++updates; });
    Root().Account->Init();
    Root().Event->Subscribe<NetReceiveSignEvent>(&scope, [&] { Root().Account->MsgConnectReq({}); });
    Root().Net->Contect2Server(nullptr);
    // The first page comes without being asked for by the test. The total of 12 is known at once,
    // while only 10 players are loaded.
    ASSERT_TRUE(WaitFor([&] { return updates == 1; }));
    auto& friends = *Root().FriendManager;
    EXPECT_EQ(friends.FriendsCount, 12);
    EXPECT_EQ(friends.FriendPlayers().size(), 10);
    friends.GetPlayersReq();
    // The lock is held while a page is on its way and doubles as the sign that it has arrived.
    ASSERT_TRUE(WaitFor([&] { return !friends.GetPlayersReqReqLock; }));
    EXPECT_EQ(friends.FriendPlayers().size(), 12);
    // With 12 of 12 loaded, the end is noted within the call itself, so nothing is waited for.
    friends.GetPlayersReq();
    EXPECT_TRUE(friends.IsEnd);
    Root().Net->Close(true);
}

TEST_F(AccountOnSandbox, StaleTokenIsRefused) {
    const auto token = SignInByCode();
    // Signing in again replaces the token, which makes the first one stale.
    SignInByCode();
    EXPECT_EQ(Ask(&LoginHttps::LoginByToken, {.token = token}).message, "登录已过期，请重新登录");
}

}  // namespace
}  // namespace vantoro
