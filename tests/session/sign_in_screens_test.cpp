/*
 * Tests each sign-in screen against a local web server whose answers are set by the test. The
 * fixture points the login, storage and webhook addresses at that one server, so its request list
 * covers all three, and closes what the launch had opened. Tests fill fields, tap, and wait for a
 * toast, a panel, a log line or a number of requests before checking. Many of them also count
 * requests, to prove that a refusal was made on the client and nothing was sent. Login events are
 * collected to show when a sign-in is really complete.
 */
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/device/activity.h"
#include "engine/device/device.h"
#include "engine/io/http.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/kv_component.h"
#include "framework/core/settings.h"
#include "framework/resources/config_records.h"
#include "session/account/account_manager.h"
#include "session/launch/scene_state_base.h"
#include "session/screens/agreement_panel.h"
#include "session/screens/launcher_ui.h"
#include "session/screens/login_panel.h"
#include "session/screens/privacy_panel.h"
#include "session/screens/pwd_login_panel.h"
#include "session/screens/real_name_confirm_panel.h"
#include "session/screens/real_name_panel.h"
#include "session/screens/update_version_panel.h"
#include "session/screens/verification_code_panel.h"
#include "support/client_test.h"
#include "support/web_server.h"

namespace vantoro {
namespace {

constexpr char REVIEW_PHONE[] = "13900000001";
// Four characters long, which the password page's tests rely on when they try shorter and longer
// input.
constexpr char REVIEW_PASSWORD[] = "8642";

// Builds the code and message that the login service answers with. Requests that return nothing
// else can use it for success (200) and for refusals.
std::string Reply(int code, const std::string& message = "") {
    return nlohmann::json{{"code", code}, {"message", message}}.dump();
}

// With hasVerified false the sign-in leads to the real-name prompt and the login event is held
// back. The token returns later in the body of the real-name request.
std::string LoginReply(bool hasVerified = true) {
    return nlohmann::json{{"code", 200},
                          {"message", ""},
                          {"data",
                           {{"token", "T0KEN"},
                            {"gateUrl", "127.0.0.1:1"},
                            {"hasPlayer", true},
                            {"hasVerified", hasVerified},
                            {"connectPassport", "PASS"}}}}
        .dump();
}

/// The screens on their own, headless, against a web server of set answers that stands for the login service, the
/// object storage and the operators' chat. Whatever the launch opened is closed first.
class SignInScreensTest : public ClientTest {
protected:
    // The server is a member and so exists before this body runs, which allows its certificate and
    // address to be used here. All of this is set before a test shows its first panel.
    SignInScreensTest() {
        http::TrustCertificates(server.CertificateFile());
        auto& settings = Settings::Instance();
        settings.loginUrl = settings.storageUrl = settings.webhookUrl = server.Url("");
        settings.loginSigningKey = "k3y-of-9c";
        settings.webhookFeedbackToken = "FEEDBACK";
        settings.reviewPhone = REVIEW_PHONE;
        settings.reviewPassword = REVIEW_PASSWORD;
        settings.privacyUrl = "https://example.com/privacy";
        settings.agreementUrl = "https://example.com/agreement";
        // The path ends in the feedback token set above. Error reports are posted here, so they
        // need an answer too.
        server.On("/open-apis/bot/v2/hook/FEEDBACK", {.body = "{}"});
        ui.ResetUI();
        Root().Event->Subscribe<LoginEvent>(
            &scope, [this](const LoginEvent& e) { logins.push_back(static_cast<int>(e.LoginType)); });
    }

    // Sets the text directly instead of typing it, then runs a frame for the page to react, for
    // instance by showing or enabling a button.
    void Fill(const std::string& field, const std::string& text) {
        user.Find(field).As<ui::InputField>().SetText(text);
        Frames();
    }
    /// The bodies posted to a path.
    std::vector<nlohmann::json> Posted(const std::string& path) const {
        std::vector<nlohmann::json> bodies;
        for (const auto& request : server.Requests()) {
            // Only bodies of the wanted path are parsed, as other requests may carry no JSON.
            if (request.path == path) bodies.push_back(nlohmann::json::parse(request.body));
        }
        return bodies;
    }
    /// Runs game time until the server has had `count` requests in all.
    void AwaitRequests(std::size_t count) {
        // The count covers every path since the server started, so callers add to the number they
        // took beforehand.
        ASSERT_TRUE(WaitFor([&] { return server.Requests().size() >= count; }));
        Frames();
    }
    /// Runs frames, in which no game time passes, until a reply has had its effect.
    void Await(const std::function<bool()>& effect) { ASSERT_TRUE(WaitFor(effect)); }
    /// Runs frames until the log has this many lines with `part`.
    void AwaitLog(const std::string& part, std::size_t count = 1) {
        // Lines stay in the log, so a second wait for the same text needs a higher count or it
        // would succeed at once on the old line.
        ASSERT_TRUE(WaitFor([&] {
            return std::ranges::count_if(log.Lines(), [&](const std::string& line) {
                       return line.find(part) != std::string::npos;
                   }) >= static_cast<std::ptrdiff_t>(count);
        }));
    }
    // Gives an empty text when no toast is showing, so a table of cases can express "no toast" in
    // the same column.
    std::string LastToast() const {
        const auto shown = Toasts();
        return shown.empty() ? "" : shown.back();
    }
    // Reads the drawn face of the button: 0.5 while the form is incomplete and 1 once it can be
    // sent.
    float LoginAlpha() { return user.Find("loginBtn").Find("face").Alpha(); }

    WebServer server;
    UIRoot& ui = *Root().UIRoot;
    Scope scope;
    std::vector<int> logins;
};

TEST_F(SignInScreensTest, TheLauncherShowsTheLastLineOfProgressUntilItCloses) {
    ui.Show<LauncherUI>();
    auto& bus = *Root().Event;
    // Both events are fired before a frame runs, and the later one decides what is shown.
    bus.Fire(LoadingTextEvent{.msg = "正在检查版本"});
    bus.Fire(LoadingTextEvent{.msg = "正在登录"});
    Frames();
    EXPECT_TRUE(user.Sees("正在登录"));
    EXPECT_FALSE(user.Sees("正在检查版本"));

    // Closing and opening again must not bring back the old line. FireNow then takes effect within
    // the call, so no frame is needed before the next check.
    ui.Hide<LauncherUI>();
    ui.Show<LauncherUI>();
    EXPECT_FALSE(user.Sees("正在登录"));
    bus.FireNow(LoadingTextEvent{.msg = "实名认证中"});
    EXPECT_TRUE(user.Sees("实名认证中"));
}

TEST_F(SignInScreensTest, ConsentGoesOnOnlyWhenGivenAndItsLinksLeaveItOpen) {
    int agreed = 0;
    ui.Show<PrivacyPanel>({{"OnYesAction", Action(&scope, [&] { ++agreed; })}});
    // The links open in the system's browser and leave the panel up, as the agree button can still
    // be tapped afterwards.
    user.Tap("《隐私政策》");
    user.Tap("《用户协议》");
    EXPECT_THAT(device::OpenedUrls(), ElementsAre("https://example.com/privacy", "https://example.com/agreement"));
    user.Tap("同意并继续");
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<PrivacyPanel>());

    ui.Show<PrivacyPanel>();  // without a continuation agreeing only closes it
    user.Tap("同意并继续");
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<PrivacyPanel>());

    // Declining asks the engine to quit and closes the panel without running the action, so the
    // count stays at 1.
    ui.Show<PrivacyPanel>({{"OnYesAction", Action(&scope, [&] { ++agreed; })}});
    user.Tap("不同意");
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<PrivacyPanel>());
}

TEST_F(SignInScreensTest, TheAgreementReaderShowsItsRowOfTheTextTableFromTheTop) {
    using Type = AgreementPanel::AgreementType;
    // The third type is outside the two named ones. The reader must still open and close for it.
    for (const auto& [type, title] :
         {std::pair{Type::PrivacyAgreement, "隐私政策"}, {Type::ServiceAgreement, "用户协议"}, {Type{7}, ""}}) {
        SCOPED_TRACE(title);
        ui.Show<AgreementPanel>({{"AgreementType", type}});
        const auto text = ui.Root().Find<ui::Text>("AgreementPanel/agreementText").GetText();
        EXPECT_EQ(ui.Root().Find<ui::Text>("AgreementPanel/title").GetText(), title);
        EXPECT_EQ(text.empty(), *title == '\0');
        // With a text the reader is left by its own button, and without one it is closed from
        // here. A scroll position of 1 is the top.
        if (!text.empty()) {
            EXPECT_THAT(text, HasSubstr("更新日期"));
            EXPECT_FLOAT_EQ(user.Find("scrollView").As<ui::ScrollView>().NormalizedPosition(), 1);
            user.Tap("returnBtn");
        } else {
            ui.Hide<AgreementPanel>();
        }
        EXPECT_FALSE(ui.GetTargetPanelIsOpen<AgreementPanel>());
    }
}

TEST_F(SignInScreensTest, TheUpdateNoticeOpensItsLinkAsOftenAsAsked) {
    const LaunchConfig config{.forceUpdateBuildCode = 120,
                              .downloadURL = "https://example.com/download",
                              .downloadMsg = "新版本来啦，更新后才能继续玩哦"};
    ui.Show<UpdateVersionPanel>({{"LaunchConfig", config}});
    EXPECT_TRUE(user.Sees("新版本来啦，更新后才能继续玩哦"));
    // A press does not use up the button or close the notice: three presses open the same link
    // three times.
    for (int press = 0; press < 3; ++press) user.Tap("立即更新");
    EXPECT_THAT(device::OpenedUrls(), ElementsAre(config.downloadURL, config.downloadURL, config.downloadURL));
    EXPECT_TRUE(ui.GetTargetPanelIsOpen<UpdateVersionPanel>());
}

TEST_F(SignInScreensTest, ThePasswordSignInIsOfferedOnlyToABuildUnderReviewOnThisChannel) {
    // The first record is for build 105 and never fits this build, 111, so the second one decides.
    // It also proves that the search goes on past a record that does not fit.
    const auto entries = [](int build, const char* channel) {
        return nlohmann::json{
            {"reviewings",
             {{{"versionCode", 105}, {"channel", "huawei"}}, {{"versionCode", build}, {"channel", channel}}}}}
            .dump();
    };
    struct Case {
        const char* name;
        WebServer::Answer answer;
        std::string deviceChannel;
        bool offered;
        // Part of the error expected both in the log and in the posted report, or null where the
        // file can be read.
        const char* report;
    };
    // Build and channel both have to fit. On huawei, build 111 with "xiaomi,huawei,oppo" offers
    // the password, while 110 with the same list or 111 with "xiaomi" does not. A file that is
    // missing or cannot be read counts as not under review.
    const Case cases[] = {
        {"listed among others", {.body = entries(111, "xiaomi,huawei,oppo")}, "huawei", true, nullptr},
        {"another build", {.body = entries(110, "xiaomi,huawei,oppo")}, "huawei", false, nullptr},
        {"another channel", {.body = entries(111, "xiaomi")}, "huawei", false, nullptr},
        {"a device without a channel", {.body = entries(111, "xiaomi")}, "", true, nullptr},
        {"a missing file", {.status = 404}, "huawei", false, "审核配置获取失败!"},
        {"an unreadable file",
         {.body = "<reviewings/>"},
         "huawei",
         false,
         "审核配置解析失败![json.exception.parse_error"},
        {"a record of another shape",
         {.body = R"({"reviewings": 3})"},
         "huawei",
         false,
         "审核配置解析失败![json.exception.type_error"},
    };
    // Counts the cases that end in a log line, because lines from earlier cases remain in the log.
    std::size_t checked = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        server.On("/conf/ReviewConfig.json", each.answer);
        // Set before the page opens, since its check compares this channel with the file.
        Engine::Use<Activity>().SetAnswer("getChannel", each.deviceChannel);
        const auto before = server.Requests().size();
        ui.Show<LoginPanel>();
        Advance(0.5f);  // while the sheet rises
        // A failure makes two requests, the file and the report, so those can be counted. A
        // success makes no second request, and the line naming the channel marks the end of the
        // check instead.
        if (each.report) {
            AwaitRequests(before + 2);  // and the report
        } else {
            AwaitLog("本机渠道来源=", ++checked);
        }
        // Sign-in by code does not depend on the file and is there in each case. The guest entries
        // must not show in any.
        EXPECT_TRUE(user.Sees("手机号验证码登录"));
        EXPECT_EQ(user.Sees("账号密码登录"), each.offered);
        EXPECT_FALSE(user.Sees("游客登录") || user.Sees("游客快速体验"));
        if (each.report) {
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(each.report)));
            EXPECT_THAT(server.Requests().back().body, HasSubstr(each.report));
        }
        ui.Hide<LoginPanel>();
    }
}

TEST_F(SignInScreensTest, TheLoginScreenLeadsToEachSignInPageAndBack) {
    server.On("/conf/ReviewConfig.json", {.body = R"({"reviewings": [{"versionCode": 111, "channel": "desktop"}]})"});
    ui.Show<LoginPanel>();
    Advance(0.5f);  // while the sheet rises
    AwaitLog("本机渠道来源=");
    user.Tap("手机号验证码登录");
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<LoginPanel>());
    EXPECT_TRUE(user.Sees("手机号登录"));
    user.Tap("returnBtn");
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<VerificationCodePanel>());
    // Going back opens the login page anew, and it runs the check again. The second line has to be
    // awaited, because the password entry is tapped next and depends on the result.
    AwaitLog("本机渠道来源=", 2);
    Advance(0.5f);
    user.Tap("账号密码登录");
    EXPECT_TRUE(user.Sees("密码登录"));
    user.Tap("returnBtn");
    EXPECT_TRUE(ui.GetTargetPanelIsOpen<LoginPanel>());
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<PwdLoginPanel>());
}

TEST_F(SignInScreensTest, TheCodeButtonFollowsThePhoneNumber) {
    // The cached number fills the field on opening. Eleven digits bring up the code button and ten
    // do not, while the clear button appears for both.
    for (const auto& [cached, offered] : {std::pair{"13800000000", true}, {"1380000000", false}}) {
        SCOPED_TRACE(cached);
        Root().Account->SaveCachePhoneNumber(cached);
        ui.Show<VerificationCodePanel>();
        EXPECT_EQ(user.Find("phoneNumberInput").As<ui::InputField>().GetText(), cached);
        EXPECT_EQ(user.Sees("获取验证码"), offered);
        EXPECT_TRUE(user.Sees("clearTextBtn"));
        ui.Hide<VerificationCodePanel>();
    }
    // The page opens with the ten-digit number cached by the last round, so the button seen next
    // is the work of Fill. Clearing the field takes away both buttons.
    ui.Show<VerificationCodePanel>();
    Fill("phoneNumberInput", "13800000000");
    EXPECT_TRUE(user.Sees("获取验证码"));
    user.Tap("clearTextBtn");
    EXPECT_EQ(user.Find("phoneNumberInput").As<ui::InputField>().GetText(), "");
    EXPECT_FALSE(user.Sees("获取验证码"));
    EXPECT_FALSE(user.Sees("clearTextBtn"));
}

TEST_F(SignInScreensTest, ACodeIsSentThenCountedDownAndThenOfferedAgain) {
    // The first reply waits, so that the page can be seen sending.
    server.On(LoginHttps::SMSTOKENLOGIN, {.body = Reply(200), .stallAfter = 0});
    ui.Show<VerificationCodePanel>();
    // These have eleven digits, so the button is offered, but their first two digits belong to no
    // mobile number. They are refused on tapping, without a request, as the count of 1 below
    // confirms.
    for (const auto* malformed : {"23800000000", "12800000000", "11800000000"}) {
        Fill("phoneNumberInput", malformed);
        user.Tap("获取验证码");
        EXPECT_EQ(LastToast(), "请输入正确的手机号");
    }
    Fill("phoneNumberInput", "13800000000");
    user.Tap("获取验证码");
    EXPECT_TRUE(user.Sees("发送中...."));
    EXPECT_FALSE(user.Sees("获取验证码"));
    // Releases the held reply. Until then the page shows that it is sending and offers no second
    // request.
    server.Resume();
    Await([&] { return user.Sees("重新发送(60s)"); });
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(Root().Account->GetCachePhoneNumber(), "13800000000");

    EXPECT_TRUE(user.Sees("重新发送(60s)"));
    // The number drops once per full second: after 30.5 s it is 60 - 30 = 30, and after 60.5 s it
    // is 0. The button returns only with the next second, which the last 0.6 s reaches at 61.1 s.
    Advance(30.5f);
    EXPECT_TRUE(user.Sees("重新发送(30s)"));
    Advance(30);
    EXPECT_TRUE(user.Sees("重新发送(0s)"));
    EXPECT_FALSE(user.Sees("获取验证码"));
    Advance(0.6f);
    EXPECT_TRUE(user.Sees("获取验证码"));
    EXPECT_FALSE(user.Sees("timeCountdownText"));

    user.Tap("获取验证码");
    Await([&] { return user.Sees("重新发送(60s)"); });
    EXPECT_EQ(server.Requests().size(), 2);
    ui.Hide<VerificationCodePanel>();  // ends the countdown: a reopened page can ask at once
    ui.Show<VerificationCodePanel>();
    EXPECT_TRUE(user.Sees("获取验证码"));
}

TEST_F(SignInScreensTest, ARefusedCodeRequestIsShownAndTheButtonReturns) {
    ui.Show<VerificationCodePanel>();
    Fill("phoneNumberInput", "13800000000");
    // A message from the service is shown as it is. Without one the toast is built from the code,
    // here 4003.
    for (const auto& [reply, toast] : {std::pair{Reply(4003, "发送太频繁啦，请稍后再试"), "发送太频繁啦，请稍后再试"},
                                       {Reply(4003), "未知 ErrorCode:4003"}}) {
        server.On(LoginHttps::SMSTOKENLOGIN, {.body = reply});
        // Taken anew in each round because the server keeps its requests. A refusal costs exactly
        // one request and starts no countdown, so the button is back at once.
        const auto before = server.Requests().size();
        user.Tap("获取验证码");
        Await([&] { return LastToast() == toast; });
        EXPECT_EQ(server.Requests().size(), before + 1);
        EXPECT_TRUE(user.Sees("获取验证码"));
        EXPECT_FALSE(user.Sees("timeCountdownText"));
    }
}

TEST_F(SignInScreensTest, SigningInBySmsNeedsConsentAndACompleteForm) {
    ui.Show<VerificationCodePanel>();
    const ui::Item line = user.Find("agreementText");
    struct Case {
        const char* phone;
        const char* code;
        bool consent;
        const char* toast;
    };
    // Each case is wrong in one point: no consent, a code of three characters, a number of ten
    // digits, and eleven digits with a bad start. Missing consent gives no toast, only the shaking
    // line.
    const Case cases[] = {
        {"13800000000", "1234", false, ""},
        {"13800000000", "123", true, "请输入验证码"},
        {"1380000000", "1234", true, "请输入手机号"},
        {"23800000000", "1234", true, "请输入正确的手机号"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.phone) + " " + each.code);
        Fill("phoneNumberInput", each.phone);
        Fill("verificationCodeInput", each.code);
        // Consent carries over from the previous case and a tap reverses it, so it is tapped only
        // when it differs.
        if (user.Find("agreementToggle").As<ui::Toggle>().IsOn() != each.consent) user.Tap("我已阅读并同意");
        const Vec2 before = line.ScreenPosition();
        user.Tap("loginBtn");
        Advance(0.05f);
        if (!each.consent) EXPECT_EQ(line.ScreenPosition(), before);  // the shake moves what is drawn only
        EXPECT_EQ(LastToast(), each.toast);
        // Gives this case's toast time to go, so that the next case does not read it as its own.
        Advance(3.1f);
    }
    // All four refusals happen on the client.
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(SignInScreensTest, TheSignInImageShowsWhetherTheFormIsComplete) {
    ui.Show<VerificationCodePanel>();
    Advance(0.3f);
    EXPECT_FLOAT_EQ(LoginAlpha(), 0.5f);
    Fill("phoneNumberInput", "13800000000");
    Fill("verificationCodeInput", "1234");
    Advance(0.3f);
    // Both fields are complete, yet the image stays dim: consent is part of a complete form. The
    // 0.3 s before each reading lets the fade finish.
    EXPECT_FLOAT_EQ(LoginAlpha(), 0.5f);
    user.Tap("我已阅读并同意");
    EXPECT_TRUE(user.Find("agreementToggle").As<ui::Toggle>().IsOn());
    Advance(0.3f);
    EXPECT_FLOAT_EQ(LoginAlpha(), 1);
    user.Tap("agreementToggle");  // the tick itself lies under the same tap area
    Advance(0.3f);
    EXPECT_FALSE(user.Find("agreementToggle").As<ui::Toggle>().IsOn());
    EXPECT_FLOAT_EQ(LoginAlpha(), 0.5f);
}

TEST_F(SignInScreensTest, ACompleteSmsFormSignsInWithTheTrimmedCodeAndCloses) {
    server.On(LoginHttps::LOGINBYSMS, {.body = LoginReply()});
    ui.Show<VerificationCodePanel>();
    Fill("phoneNumberInput", "13800000000");
    // With its spaces the input has four characters and counts as complete, although only "12" is
    // sent. The length is checked before trimming.
    Fill("verificationCodeInput", " 12 ");
    user.Tap("我已阅读并同意");
    user.Tap("登录");
    Await([&] { return !ui.GetTargetPanelIsOpen<VerificationCodePanel>(); });
    ASSERT_EQ(Posted(LoginHttps::LOGINBYSMS).size(), 1);
    // The code sign-in puts +86 before the number. The password sign-in posts it without a prefix.
    EXPECT_EQ(Posted(LoginHttps::LOGINBYSMS)[0]["phoneNum"], "+8613800000000");
    EXPECT_EQ(Posted(LoginHttps::LOGINBYSMS)[0]["code"], "12");
    // The panel closes first, and the login event reaches its subscriber in a later frame.
    Frames();
    EXPECT_THAT(logins, ElementsAre(static_cast<int>(LoginType::VerityCode)));
}

TEST_F(SignInScreensTest, ThePasswordPageLetsOnlyTheReviewAccountThrough) {
    server.On(LoginHttps::LOGINBYPWD, {.body = LoginReply()});
    ui.Show<PwdLoginPanel>();
    user.Tap("我已阅读并同意");
    // Each pair has one wrong half: another phone with the right password, then the right phone
    // with another password. Both are refused without a request, since only one is counted at the
    // end.
    for (const auto& [phone, password] : {std::pair{"13900000002", REVIEW_PASSWORD}, {REVIEW_PHONE, "8641"}}) {
        Fill("phoneNumberInput", phone);
        Fill("pwdInput", password);
        user.Tap("登录");
        EXPECT_EQ(LastToast(), "账号或密码错误");
    }
    for (const auto* uncounted : {"864", "8642 "}) {
        // Three and five characters both disable the button, so a trailing space counts here and
        // is not trimmed. The phone field still holds the review number, which leaves the password
        // as the only cause.
        Fill("pwdInput", uncounted);
        EXPECT_FALSE(user.Find("loginBtn").As<ui::Button>().IsInteractable());
    }
    Fill("phoneNumberInput", REVIEW_PHONE);
    Fill("pwdInput", REVIEW_PASSWORD);
    user.Tap("登录");
    Await([&] { return !ui.GetTargetPanelIsOpen<PwdLoginPanel>(); });
    ASSERT_EQ(Posted(LoginHttps::LOGINBYPWD).size(), 1);
    EXPECT_EQ(Posted(LoginHttps::LOGINBYPWD)[0]["phoneNum"], REVIEW_PHONE);
    EXPECT_EQ(Posted(LoginHttps::LOGINBYPWD)[0]["pwd"], REVIEW_PASSWORD);
}

TEST_F(SignInScreensTest, ThePasswordPageNeedsConsentAndReadsTheTermsInside) {
    ui.Show<PwdLoginPanel>();
    Fill("phoneNumberInput", REVIEW_PHONE);
    Fill("pwdInput", REVIEW_PASSWORD);
    // The form is complete but consent is missing, so the tap gives neither a toast nor a request.
    user.Tap("登录");
    Advance(0.5f);
    EXPECT_THAT(Toasts(), IsEmpty());
    // Here the link opens the reader inside the app, and its return button leads back to the form.
    user.Tap("《隐私政策》");
    EXPECT_TRUE(user.Sees("隐私政策"));
    user.Tap("returnBtn");
    EXPECT_TRUE(ui.GetTargetPanelIsOpen<PwdLoginPanel>());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(SignInScreensTest, AnUnverifiedAccountSignsInOnceTheFormIsAccepted) {
    server.On(LoginHttps::LOGINBYSMS, {.body = LoginReply(false)});
    ui.Show<VerificationCodePanel>();
    Fill("phoneNumberInput", "13800000000");
    Fill("verificationCodeInput", "1234");
    user.Tap("我已阅读并同意");
    user.Tap("登录");
    // The service accepted the code, but the account still lacks its real name. No login event may
    // be fired yet.
    Await([&] { return ui.GetTargetPanelIsOpen<RealNameConfirmPanel>(); });
    EXPECT_TRUE(user.Sees("去认证"));
    EXPECT_THAT(logins, IsEmpty());

    user.Tap("去认证");

    Advance(0.5f);
    const auto send = user.Find("authenticationBtn").As<ui::Button>();
    // Each pair leaves one field with only spaces, which counts as empty. The button is then
    // disabled and its face dimmed to 0.65.
    for (const auto& [name, number] : {std::pair{"  ", "110101199003070011"}, {"王小明", " "}}) {
        Fill("nameInput", name);
        Fill("idNumberInput", number);
        EXPECT_FALSE(send.IsInteractable());
        EXPECT_FLOAT_EQ(send.Find("face").Alpha(), 0.65f);
    }
    server.On(LoginHttps::VERIFYIDCARD, {.body = Reply(4100, "身份信息不匹配")});
    Fill("nameInput", " 王小明 ");
    Fill("idNumberInput", "110101199003070011 ");
    EXPECT_TRUE(send.IsInteractable());
    EXPECT_FLOAT_EQ(send.Find("face").Alpha(), 1);
    user.Tap("提交认证");
    Await([&] { return LastToast() == "身份信息不匹配"; });
    // After a refusal both the form and the prompt behind it stay open for another try.
    EXPECT_TRUE(ui.GetTargetPanelIsOpen<RealNamePanel>() && ui.GetTargetPanelIsOpen<RealNameConfirmPanel>());

    server.On(LoginHttps::VERIFYIDCARD, {.body = Reply(200)});
    // Sent again without filling the fields, so the second body also proves that the form kept its
    // input after the refusal.
    user.Tap("提交认证");
    Await([&] { return !ui.GetTargetPanelIsOpen<RealNamePanel>(); });
    const auto sent = Posted(LoginHttps::VERIFYIDCARD);
    ASSERT_EQ(sent.size(), 2);
    // Name and number are sent without their outer spaces, along with the token from the login
    // reply. Comparing the whole object rules out additional keys.
    EXPECT_EQ(sent[1], (nlohmann::json{{"token", "T0KEN"}, {"realName", "王小明"}, {"cardno", "110101199003070011"}}));
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<RealNamePanel>() || ui.GetTargetPanelIsOpen<RealNameConfirmPanel>());
    Frames();
    // The event comes once, after acceptance, and carries the type of the original sign-in by
    // code.
    EXPECT_THAT(logins, ElementsAre(static_cast<int>(LoginType::VerityCode)));
}

TEST_F(SignInScreensTest, TheRealNamePromptSaysSoBehindItAndCanSignOut) {
    // Stored up front so that the last check shows the sign-out removed it.
    Root().KV->SetString(KV_ACCOUNT_TOKEN, "T0KEN");
    ui.Show<LauncherUI>();
    ui.Show<RealNameConfirmPanel>({{"RealNameSuc", 7}});  // not an action: the form gets none
    // The prompt's progress line appears on the launcher that was opened before it.
    EXPECT_TRUE(user.Sees("实名认证中"));
    user.Tap("去认证");
    Advance(0.5f);
    // Closing the form only returns to the prompt. The way out without a check is to sign out
    // there.
    user.Tap("closeBtn");
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<RealNamePanel>());
    EXPECT_TRUE(user.Sees("去认证"));
    user.Tap("退出登录");
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<RealNameConfirmPanel>());
    EXPECT_FALSE(Root().Account->HasToken());
}

}  // namespace
}  // namespace vantoro
