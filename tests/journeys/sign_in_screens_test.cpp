/*
 * Puts the launch and sign-in panels through their states over a local web server that plays both
 * the login and the storage service. The fixture points the settings at that server before it
 * shows the launcher, and each test then shows its panel, changes the canned answers where it
 * needs to and acts through the simulated user. Answers are set before the tap that asks for them.
 * Most checks read the visible text; the login button is also judged by its colour on the screen.
 */
#include <nlohmann/json.hpp>

#include "engine/io/http.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen.h"
#include "framework/core/events/event_component.h"
#include "framework/core/settings.h"
#include "framework/resources/config_records.h"
#include "session/account/login_https.h"
#include "session/launch/scene_state_base.h"
#include "session/screens/agreement_panel.h"
#include "support/client_test.h"
#include "support/near.h"
#include "support/web_server.h"

namespace vantoro {

// Declarations are enough here, as the panels serve just as type arguments of Show and Hide.
class LauncherUI;
class LoginPanel;
class PrivacyPanel;
class PwdLoginPanel;
class RealNameConfirmPanel;
class RealNamePanel;
class UpdateVersionPanel;
class VerificationCodePanel;

namespace {

// Channels run from 0 to 255, so the tolerances given to IsNear below are in the same steps.
const Vec3 PRIMARY_COLOR{0x6C, 0x63, 0xFF};

/// The launch and sign-in screens in a real window, over the first scene, in each of their states. Each leaves a
/// screenshot.
class SignInScreensJourney : public ClientTest {
protected:
    SignInScreensJourney() : ClientTest(Content::Real, Mode::Window) {
        http::TrustCertificates(server.CertificateFile());
        auto& settings = Settings::Instance();
        settings.loginUrl = settings.storageUrl = server.Url("");
        settings.loginSigningKey = "k3y-of-9c";
        settings.reviewPhone = "13900000001";
        settings.reviewPassword = "8642";
        // The starting answer lists a version under review. TheWaysToSignIn replaces it with an
        // empty list to see the other form of the page.
        server.On("/conf/ReviewConfig.json",
                  {.body = R"({"reviewings": [{"versionCode": 111, "channel": "desktop"}]})"});
        ui.ResetUI();
        ui.Show<LauncherUI>();
        // Fired after the launcher is shown, so that the panel is there to receive the text.
        Root().Event->FireNow(LoadingTextEvent{.msg = "正在登录"});
    }

    void Look(const char* name) {
        Advance(0.6f);
        Screenshot(name);
    }
    void Fill(const std::string& field, const std::string& text) {
        user.Tap(field);
        user.Type(text);
    }
    /// Near the left end of the main button, clear of its caption.
    Vec3 LoginColor() {
        // The point lies 0.42 of the width left of the centre, which is 8% in from the left edge.
        // Size is in interface units and the screen in pixels, hence the factor: a button 300
        // units wide at 2 pixels a unit is read 252 pixels left of its centre, with its edge at
        // 300.
        return user.ColorAt(user.CentreOf("loginBtn") -
                            Vec2(0.42f * user.Find("loginBtn").Size().x * screen::PixelsPerUnit(), 0));
    }

    WebServer server;
    UIRoot& ui = *Root().UIRoot;
};

TEST_F(SignInScreensJourney, LaunchConsentAndUpdate) {
    Look("launcher_progress");
    EXPECT_TRUE(user.Sees("正在登录"));
    ui.Show<PrivacyPanel>();
    Look("privacy");
    ui.Hide<PrivacyPanel>();
    ui.Show<UpdateVersionPanel>(
        {{"LaunchConfig",
          LaunchConfig{.forceUpdateBuildCode = 120,
                       .downloadURL = "https://example.com/download",
                       .downloadMsg = "小星球有新版本啦！新增了咖啡店的舞台和更多好看的衣服，更新后就能继续玩哦。"}}});
    Look("update");
}

TEST_F(SignInScreensJourney, TheWaysToSignIn) {
    ui.Show<LoginPanel>();
    Advance(0.5f);  // while the sheet rises
    ASSERT_TRUE(WaitFor([&] { return user.Sees("账号密码登录"); }));
    Look("login_review");
    ui.Hide<LoginPanel>();
    server.On("/conf/ReviewConfig.json", {.body = R"({"reviewings": []})"});
    ui.Show<LoginPanel>();
    Advance(0.5f);  // while the sheet rises
    // The expected result is that a button is missing, which gives nothing to wait for on the
    // screen. The wait is for the second request instead, the one that follows the changed answer.
    ASSERT_TRUE(WaitFor([&] { return server.Requests().size() == 2; }));
    Look("login");
    EXPECT_FALSE(user.Sees("账号密码登录"));
}

TEST_F(SignInScreensJourney, TheSmsPage) {
    ui.Show<VerificationCodePanel>();
    Look("sms_empty");
    Fill("phoneNumberInput", "13800000000");
    Fill("verificationCodeInput", "2580");
    Look("sms_filled_without_consent");
    // Read before the consent is given, and compared below: without consent the button must differ
    // clearly from the full colour, by more than 20, and with it match within 3.
    const Vec3 faded = LoginColor();
    user.Tap("我已阅读并同意");
    Look("sms_filled");
    EXPECT_THAT(LoginColor(), IsNear(PRIMARY_COLOR, 3));
    EXPECT_THAT(faded, Not(IsNear(PRIMARY_COLOR, 20)));

    // The answer is held back until Resume, which keeps the page in its sending state long enough
    // to be looked at. Without the stall the reply could arrive before the screenshot.
    server.On(LoginHttps::SMSTOKENLOGIN, {.body = R"({"code": 200, "message": ""})", .stallAfter = 0});
    user.Tap("获取验证码");
    Look("sms_sending");
    EXPECT_TRUE(user.Sees("发送中...."));
    server.Resume();
    ASSERT_TRUE(WaitFor([&] { return user.Sees("重新发送(60s)"); }));
    Advance(2.5f);
    Look("sms_countdown");

    user.Find("phoneNumberInput").As<ui::InputField>().SetText("12800000000");
    user.Tap("登录");
    Look("sms_error");
}

TEST_F(SignInScreensJourney, ThePasswordPageAndTheTermsItOpens) {
    ui.Show<PwdLoginPanel>();
    Look("password_empty");
    Fill("phoneNumberInput", "13900000002");
    Fill("pwdInput", "1234");
    user.Tap("我已阅读并同意");
    Look("password_filled");
    user.Tap("登录");
    Look("password_error");
    Advance(3);
    user.Tap("《用户协议》");
    Look("agreement_service");
    // Closes the first agreement, so that the link to the second one can be reached on the
    // password page.
    user.Tap("returnBtn");
    user.Tap("《隐私政策》");
    Look("agreement_privacy");
}

TEST_F(SignInScreensJourney, TheRealNameCheck) {
    ui.Show<RealNameConfirmPanel>();
    Look("real_name_prompt");
    EXPECT_TRUE(user.Sees("实名认证中"));
    user.Tap("去认证");
    Advance(0.5f);
    Look("real_name_empty");
    Fill("nameInput", "王小明");
    Fill("idNumberInput", "110101199003070011");
    // Takes the focus from the last field, so the picture shows the filled form with no field
    // being edited.
    ui::ClearFocus();
    Look("real_name_filled");
    server.On(LoginHttps::VERIFYIDCARD, {.body = R"({"code": 4100, "message": "姓名与身份证号不一致，请检查后重试"})"});
    user.Tap("提交认证");
    // The refusal comes back over HTTP at its own time, and the toast is the sign that it has been
    // handled.
    ASSERT_TRUE(WaitFor([&] { return !Toasts().empty(); }));
    Look("real_name_refused");
}

}  // namespace
}  // namespace vantoro
