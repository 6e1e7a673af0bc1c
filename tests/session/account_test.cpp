/*
 * Checks the account manager and the login requests beneath it against scripted answers: a local
 * web server plays the login service and the connected fixture plays the game server. Events sent
 * by the account code are written down as short texts, so a test can compare their kind, values
 * and order in one go. Tests cover the exact request bodies, the repeating of failed exchanges,
 * refusals, the choice of the game server's address, and profile changes over the socket. Captured
 * errors, toasts and dialogs show what the player and the log get to see.
 */
#include <nlohmann/json.hpp>

#include "engine/io/http.h"
#include "framework/core/app_const.h"
#include "framework/core/conversions.h"
#include "framework/core/digests.h"
#include "framework/core/events/event_component.h"
#include "framework/core/kv_component.h"
#include "framework/core/settings.h"
#include "framework/core/timer_mgr.h"
#include "session/account/account_manager.h"
#include "support/connected_test.h"
#include "support/web_server.h"

namespace vantoro {
namespace {

// Known to the test so that it can compute the expected signature itself.
constexpr char SIGNING_KEY[] = "k3y-of-9c";

/// A client on a scripted game server, with a login service of set answers.
class AccountTest : public ConnectedTest {
protected:
    // The settings must point at the local server before any login call. A login is recorded as
    // type and flag, a failure as type and code, so "fail 1 4002" is a failed SMS login with code
    // 4002. The types seen below are 1 for SMS, 2 for token, 3 for guest and 4 for password.
    AccountTest() {
        http::TrustCertificates(server.CertificateFile());
        Settings::Instance().loginUrl = server.Url("");
        Settings::Instance().loginSigningKey = SIGNING_KEY;
        auto& bus = *Root().Event;
        bus.Subscribe<LoginEvent>(&scope, [this](const LoginEvent& e) {
            events.push_back(fmt::format("login {} {}", static_cast<int>(e.LoginType), e.isNeedCreate));
        });
        bus.Subscribe<LoginFailEvent>(&scope, [this](const LoginFailEvent& e) {
            events.push_back(fmt::format("fail {} {}", static_cast<int>(e.LoginLoginType), e.ErrorCode));
        });
        bus.Subscribe<AccountUpdateEvent>(&scope, [this] { events.emplace_back("account"); });
        bus.Subscribe<CreatePlayerSuccessEvent>(&scope, [this] { events.emplace_back("created"); });
    }

    AccountManager& Account() { return *Root().Account; }

    // A successful answer that always claims an existing player. Tests vary the gate address or
    // pass a blank token to make an otherwise good reply unusable.
    static std::string LoginReply(const std::string& gateUrl, const std::string& token = "T0KEN",
                                  bool hasVerified = true) {
        return nlohmann::json{{"code", 200},
                              {"message", ""},
                              {"data",
                               {{"token", token},
                                {"gateUrl", gateUrl},
                                {"hasPlayer", true},
                                {"hasVerified", hasVerified},
                                {"connectPassport", "PASS"}}}}
            .dump();
    }

    /// Runs game time until the service has had `count` requests.
    void AwaitRequests(std::size_t count) {
        ASSERT_TRUE(WaitFor([&] { return server.Requests().size() >= count; }));
        // Waiting for at least `count` and then comparing exactly also catches a request too many.
        EXPECT_EQ(server.Requests().size(), count);
    }
    /// Waits for the events of a reply.
    void AwaitEvents(std::size_t count) {
        ASSERT_TRUE(WaitFor([&] { return events.size() >= count; })) << testing::PrintToString(events);
    }

    WebServer server;
    Scope scope;
    std::vector<std::string> events;
};

TEST(LoginRecords, BodiesKeepTheirOrderAndWriteUnsetTextsAsNull) {
    // Compared as text rather than parsed JSON, because the order of members is part of what is
    // checked. An unset text becomes null and stays in the body, an unset number becomes 0.
    const std::pair<std::string, std::string> cases[] = {
        {SMSLoginRequest{.phoneNum = "+8613800000000", .code = "1234", .versionCode = 111}.ToJson(),
         R"({"phoneNum":"+8613800000000","code":"1234","push_id":null,"versionName":null,"versionCode":111,)"
         R"("channel":null})"},
        {TokenLoginRequest{.token = "t", .push_id = "p", .versionName = "1.2.8", .channel = "c"}.ToJson(),
         R"({"token":"t","push_id":"p","versionName":"1.2.8","versionCode":0,"channel":"c"})"},
        {GuestLoginRequest{.isAutoCreatePlayer = true}.ToJson(),
         R"({"isAutoCreatePlayer":true,"push_id":null,"versionName":null,"versionCode":0,"channel":null})"},
        {PWDLoginRequest{.phoneNum = "13800000000", .pwd = "9876"}.ToJson(),
         R"({"phoneNum":"13800000000","pwd":"9876","push_id":null,"versionName":null,"versionCode":0,"channel":null})"},
        {VerifyIDRequest{.token = "t", .realName = "王小明"}.ToJson(),
         R"({"token":"t","realName":"王小明","cardno":null})"},
        {CreatePlayerRequest{.token = "t", .nickname = "Ann", .gender = 2, .model = 101}.ToJson(),
         R"({"token":"t","nickname":"Ann","gender":2,"model":101})"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(LoginRecords, RepliesAreReadByNameAndRefusedWhenMisshapen) {
    // Members may come in any order, an unknown one is ignored, a null message is accepted, and
    // `hasPlayer`, which is not given, reads as false.
    const auto full = ReadLoginReply<HttpLoginResponse>(
        R"({"data":{"hasVerified":true,"gateUrl":"h:1","extra":1},"message":null,"code":200})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->code, 200);
    EXPECT_EQ(full->data.gateUrl, "h:1");
    EXPECT_TRUE(full->data.hasVerified);
    EXPECT_FALSE(full->data.hasPlayer);
    // Nothing, no JSON, no object, a code given as text, and data that is a list: each is refused
    // as a whole rather than read in part.
    for (const auto* bad : {"", "<html>", "[1]", R"({"code":"200"})", R"({"code":200,"data":[]})"}) {
        EXPECT_FALSE(ReadLoginReply<HttpLoginResponse>(bad)) << bad;
    }
    EXPECT_TRUE(ReadLoginReply<HttpLoginResp>(R"({"code":4001,"message":"不行"})"));
}

TEST_F(AccountTest, CodeRequestCarriesOnlyATokenSignedWithTheKey) {
    server.On(LoginHttps::SMSTOKENLOGIN, {.body = R"({"code":200,"message":"ok"})"});
    std::optional<HttpLoginResp> heard;
    Account().GetVerificationCode("+8613800000000", {&scope, [&](const HttpLoginResp& reply) { heard = reply; }});
    ASSERT_TRUE(WaitFor([&] { return heard.has_value(); }));
    EXPECT_EQ(heard->message, "ok");

    const auto body = nlohmann::ordered_json::parse(server.Requests().at(0).body);
    // The token takes the place of the phone number, and nothing else may be in the body.
    ASSERT_EQ(body.size(), 1);
    const std::string token = body.at("phoneNum");
    // The last dot separates the signature from the header and payload it covers, so everything
    // before it is both compared and signed again here.
    const auto dot = token.rfind('.');
    EXPECT_EQ(token.substr(0, dot), digests::Base64Url(R"({"typ":"JWT","alg":"HS256"})") + "." +
                                        digests::Base64Url(R"({"phoneNum":"+8613800000000"})"));
    EXPECT_EQ(token.substr(dot + 1), digests::Base64Url(digests::HmacSha256(token.substr(0, dot), SIGNING_KEY)));
    EXPECT_EQ(server.Requests().at(0).headers.at("Content-Type"), "application/json;charset=utf-8");
}

TEST_F(AccountTest, FailedExchangeIsRepeatedThreeTimesThenOffersARestart) {
    server.On(LoginHttps::LOGINBYTOKEN, {.status = 500});
    Root().KV->SetString(KV_ACCOUNT_TOKEN, "T0KEN");
    Account().TokenLogin();
    // One first try and three repeats make four requests.
    for (std::size_t attempt = 1; attempt <= 4; ++attempt) {
        SCOPED_TRACE(attempt);
        // The pause starts once the client has read the failure, however long the reply took in real time.
        ASSERT_TRUE(WaitFor([&] { return server.Requests().size() >= attempt && http::Unfinished() == 0; }));
        EXPECT_EQ(server.Requests().size(), attempt);
        if (attempt == 4) break;
        // Just short of the half second between tries, so nothing may have left yet. The few
        // single frames after it then carry the clock over the mark.
        Advance(0.45f);
        EXPECT_EQ(http::Unfinished(), 0u) << "repeated too soon";
        // Game time stops as soon as the next one leaves, so that its pause is measured from there.
        for (int frame = 0; frame < 6 && http::Unfinished() == 0; ++frame) Frames();
        ASSERT_EQ(http::Unfinished(), 1u) << "not repeated after half a second";
    }
    ASSERT_TRUE(WaitFor([&] { return !Dialog().empty(); }));
    EXPECT_EQ(Dialog(), "登录失败请重试");
    EXPECT_THAT(Toasts(), ElementsAre("Token登录失败请重新尝试!"));
    // One error for each of the three repeats and a final one that gives the cause. Index 2 is
    // therefore the third repeat.
    const auto errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 4);
    EXPECT_THAT(errors[2], HasSubstr("请求目标:/Account/LoginByToken 重复请求次数:3"));
    EXPECT_THAT(errors[3], AllOf(HasSubstr("重复请求三次  请求失败：HTTP status 500"),
                                 EndsWith("  请求目标:/Account/LoginByToken")));
    // A failed exchange sends no fail event. The player is told by toast and dialog instead.
    EXPECT_THAT(events, IsEmpty());

    Answer("确定");
    // Giving up does not throw the token away, so a later login can still use it.
    EXPECT_EQ(Account().GetToken(), "T0KEN");
    EXPECT_FALSE(log.Has("T0KEN"));
}

TEST_F(AccountTest, UnreadableReplyFailsAtOnceAndFreesTheAvatarRequest) {
    server.On(LoginHttps::CREATEPLAYER, {.body = "<html>busy</html>"});
    Account().CreatePlayer("Ann", 101, 2);
    // Ignored because the first request is still under way: the server sees only one.
    Account().CreatePlayer("Ann", 101, 2);
    ASSERT_TRUE(WaitFor([&] { return !Dialog().empty(); }));
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(Dialog(), "登录失败请重试");
    EXPECT_THAT(Toasts(), ElementsAre("创建角色失败请重新尝试!"));
    // A single error shows that a reply which arrived but cannot be read is not repeated, unlike a
    // failed exchange.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("请求目标:/Account/CreatePlayer")));

    server.On(LoginHttps::CREATEPLAYER, {.body = R"({"code":200})"});
    // Goes out only if the failure above has lifted the block on further requests.
    Account().CreatePlayer("Ann", 101, 2);
    AwaitEvents(1);
    EXPECT_THAT(events, ElementsAre("created"));
    EXPECT_EQ(nlohmann::json::parse(server.Requests().at(1).body)["nickname"], "Ann");
}

TEST_F(AccountTest, RefusalsReachTheCallerAtOnce) {
    server.On(LoginHttps::LOGINBYSMS, {.body = R"({"code":4002,"message":"验证码错误"})"});
    // The answer has code 200, but its token is just a space and a tab, which counts as empty. The
    // failure event then carries that 200 as its code.
    server.On(LoginHttps::LOGINBYPWD, {.body = LoginReply("h:7000", " \t")});
    // Shared by both logins and expected to stay false: the callback is not called for a refused
    // login.
    bool closed = false;
    Account().VerificationCodeLogin("c0dE", "+8613800000000", {&scope, [&] { closed = true; }});
    AwaitEvents(1);
    Account().PWDLogin("13800000000", "pa55", {&scope, [&] { closed = true; }});
    AwaitEvents(2);
    EXPECT_THAT(events, ElementsAre("fail 1 4002", "fail 4 200"));
    EXPECT_THAT(Toasts(), ElementsAre("验证码错误", "Token为空 登录失败"));
    EXPECT_FALSE(closed);
    EXPECT_FALSE(Account().HasToken());
    EXPECT_EQ(server.Requests().size(), 2);
    // Neither the code nor the password the player typed may reach the log.
    EXPECT_FALSE(log.Has("c0dE") || log.Has("pa55"));
}

TEST_F(AccountTest, TokenLoginWithoutATokenSendsNothing) {
    Account().TokenLogin();
    AwaitEvents(1);
    // The client gives this code itself, as no request was sent that could have brought one.
    EXPECT_THAT(events, ElementsAre("fail 2 4410"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(AccountTest, LoginKeepsTheTokenAndAimsTheNextConnectionAtTheGate) {
    server.On(LoginHttps::LOGINBYGUEST, {.body = LoginReply("game.example:7000")});
    Account().GuestLogin(false);
    AwaitEvents(1);
    EXPECT_THAT(events, ElementsAre("login 3 true"));
    EXPECT_EQ(Account().GetToken(), "T0KEN");
    // The passport from the login reply becomes the sign for the game server.
    EXPECT_EQ(Account().Sign(), "PASS");
    // The gate address is split at the colon into host and port: "game.example" and 7000.
    EXPECT_EQ(AppConst::SocketAddress, "game.example");
    EXPECT_EQ(AppConst::SocketPort, 7000);
    const auto body = nlohmann::json::parse(server.Requests().at(0).body);
    // The client adds its version to the request by itself.
    EXPECT_EQ(body["versionName"], "1.2.8");
    EXPECT_EQ(body["versionCode"], 111);
    EXPECT_FALSE(log.Has("PASS"));
}

TEST_F(AccountTest, GateWithoutAUsablePortStopsTheLogin) {
    // No port, a port that is not a number, and an empty one.
    for (const auto* gate : {"game.example", "game.example:seven", "game.example:"}) {
        SCOPED_TRACE(gate);
        server.On(LoginHttps::LOGINBYGUEST, {.body = LoginReply(gate)});
        // The same server takes all three rounds, so each waits for a request beyond those already
        // counted.
        const auto before = server.Requests().size();
        Account().GuestLogin(false);
        ASSERT_TRUE(WaitFor([&] { return server.Requests().size() > before && http::Unfinished() == 0; }));
        // Leaves time for an event that should not come, since an immediate check could miss it.
        Advance(0.1f);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("连接地址错误!")));
        EXPECT_THAT(events, IsEmpty());
    }
}

TEST_F(AccountTest, ReplyThatLandsAfterALogoutIsDropped) {
    // With a stall after 0 bytes the request arrives but its answer is held until `Resume`, which
    // lets the logout happen in between.
    server.On(LoginHttps::LOGINBYGUEST, {.body = LoginReply("h:7000"), .stallAfter = 0});
    Account().GuestLogin(false);
    AwaitRequests(1);
    Root().Logout();
    server.Resume();
    Advance(1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(Account().HasToken());
}

TEST_F(AccountTest, HandshakeFillsTheProfileAndNamesTheFirstSpace) {
    Account().Init();
    // Differs from any space the server names, so a callback that never ran would be noticed.
    std::string forward = "none";
    Account().MsgConnectReq({&scope, [&](const std::string& space) { forward = space; }});
    const auto request = NextRequest<msg::MsgConnectReq>();
    msg::MsgConnectResp reply;
    reply.mutable_player()->set_uid("u1");
    reply.mutable_player()->set_nickname("Ann");
    reply.set_forward("202-02-02");
    Reply(request, reply);
    EXPECT_EQ(forward, "202-02-02");
    EXPECT_EQ(Account().Uid(), "u1");
    // The account event is looked for after a frame has run, not straight after the reply.
    Frames();
    EXPECT_THAT(events, ElementsAre("account"));

    // Once the listeners are removed, even a reply with an error code must not show a toast.
    Account().DestroyEventListen();
    Reply(request, msg::MsgConnectResp{}, 4100);
    EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(AccountTest, PrivilegeOnceGrantedStaysUntilReset) {
    msg::MsgServerPush push;
    push.set_timenow(86400);
    push.set_superclient(true);
    Deliver(push);
    // A later push without the privilege does not take it back, only `Reset` does. The server
    // time, by contrast, follows the latest push.
    push.set_superclient(false);
    push.set_timenow(86401);
    Deliver(push);
    EXPECT_TRUE(Account().IsSuperClient());
    EXPECT_EQ(Root().TimerMgr->CurServerTimer, TimeConvert::GetDateTime(86401));
    Account().Reset();
    EXPECT_FALSE(Account().IsSuperClient());
}

TEST_F(AccountTest, ModifySendsOnlyWhatIsGivenAndAppliesItOnSuccess) {
    Account().AccountInfo.set_uid("u1");
    Account().AccountInfo.set_gender(1);
    Account().AccountInfo.set_bio("hi");
    int heard = 0;
    // A 0 for gender or model and `nullopt` for a text mean unchanged, so the request holds the
    // nickname alone.
    Account().Modify(0, "Bo", std::nullopt, 0, {&scope, [&](const msg::MsgModifyBasePlayerResp&) { ++heard; }});
    const auto request = NextRequest<msg::MsgModifyBasePlayerReq>();
    EXPECT_THAT(request.item(), ElementsAre(Pair("nickname", "Bo")));
    Reply(request, msg::MsgModifyBasePlayerResp{}, 4000);
    // The profile is changed on a good reply, not when the request is sent, so a refusal leaves
    // the nickname empty.
    EXPECT_EQ(Account().AccountInfo.nickname(), "");

    Account().Modify(2, "Bo", std::nullopt, 101, {});
    Reply(NextRequest<msg::MsgModifyBasePlayerReq>(), msg::MsgModifyBasePlayerResp{});
    Frames();
    // Only the first call passed a callback, so this one count comes from the refused reply:
    // callers hear of failures too and must look at the code.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Account().AccountInfo.nickname(), "Bo");
    EXPECT_EQ(Account().AccountInfo.gender(), 2);
    EXPECT_EQ(Account().AccountInfo.model(), 101);
    EXPECT_EQ(Account().AccountInfo.bio(), "hi");
    // One event for two requests, as the refused one changed nothing.
    EXPECT_THAT(events, ElementsAre("account"));
}

TEST_F(AccountTest, GetErrorToastIsEmptyForAnyOtherPath) {
    EXPECT_EQ(LoginHttps::GetErrorToast(LoginHttps::VERIFYIDCARD), "实名认证失败请重新尝试!");
    // An unknown path gives an empty text rather than a general message.
    EXPECT_EQ(LoginHttps::GetErrorToast("/Account/Other"), "");
}

}  // namespace
}  // namespace vantoro
