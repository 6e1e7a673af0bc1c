/*
 * Signs in through the real screens against the sandbox's login service, once by a texted code
 * with a real-name check and once by the review account's password. The fixture loads the
 * sandbox's settings, trusts its certificate, clears the screen and collects the login events.
 * Each test taps and types, then waits for the screen or event that shows the reply has arrived.
 * Both also check that secrets typed by the user stay out of the log.
 */
#include "engine/io/http.h"
#include "engine/ui/input_field.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/settings.h"
#include "sandbox/sandbox.h"
#include "session/screens/login_panel.h"
#include "session/screens/real_name_confirm_panel.h"
#include "session/screens/real_name_panel.h"
#include "session/screens/verification_code_panel.h"
#include "support/client_test.h"
#include "support/folders.h"

namespace vantoro {
namespace {

constexpr char SIGN_IN_PHONE[] = "13800000000";

/// A user signs in by tapping through the screens, on the sandbox's login service, with the storage tree of this
/// build.
class SignInOnSandbox : public ClientTest {
protected:
    SignInOnSandbox() {
        Settings::Instance().Load(sandbox.SettingsFile());
        http::TrustCertificates(Settings::Instance().trustedCertificateFile);
        ui.ResetUI();
        Root().Event->Subscribe<LoginEvent>(&scope, [this](const LoginEvent& e) { logins.push_back(e.LoginType); });
    }

    // A failed ASSERT_TRUE leaves only this helper. The test is marked as failed, but its next
    // lines still run.
    void Await(const std::function<bool()>& done) { ASSERT_TRUE(WaitFor(done)); }
    void Fill(const std::string& field, const std::string& text) {
        // The tap comes first so that the typed text goes to this field.
        user.Tap(field);
        user.Type(text);
    }

    sandbox::Sandbox sandbox{{.stateDir = folder / "sandbox", .storageDir = BuildFolder() / "storage"}};
    UIRoot& ui = *Root().UIRoot;
    Scope scope;
    std::vector<LoginType> logins;
};

TEST_F(SignInOnSandbox, ANewUserSignsInByCodeAndPassesTheRealNameCheck) {
    ui.Show<LoginPanel>();
    Advance(0.5f);                                     // while the sheet rises
    Await([&] { return user.Sees("账号密码登录"); });  // this build is under review for the desktop
    user.Tap("手机号验证码登录");
    Fill("phoneNumberInput", SIGN_IN_PHONE);
    user.Tap("获取验证码");
    // The countdown starts once the request has been answered, so by now the sandbox has a code to
    // hand over.
    Await([&] { return user.Sees("重新发送(60s)"); });
    const auto code = sandbox.SentCode(SIGN_IN_PHONE);
    ASSERT_EQ(code.size(), 4);
    Fill("verificationCodeInput", code);
    user.Tap("我已阅读并同意");
    user.Tap("登录");
    Await([&] { return ui.GetTargetPanelIsOpen<RealNameConfirmPanel>(); });
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<VerificationCodePanel>());
    EXPECT_FALSE(log.Has(code));

    user.Tap("去认证");

    Advance(0.5f);
    Fill("nameInput", "王小明");
    // The closing X is a regular check character of a mainland identity number, so the field has
    // to accept a letter there.
    Fill("idNumberInput", "11010519491231002X");
    user.Tap("提交认证");
    Await([&] { return !ui.GetTargetPanelIsOpen<RealNamePanel>(); });
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<RealNameConfirmPanel>());
    Frames();
    // Exactly one event is expected, and its type is still that of the code sign-in although the
    // real-name check came in between.
    EXPECT_THAT(logins, ElementsAre(LoginType::VerityCode));
    EXPECT_FALSE(log.Has("11010519491231002X"));
}

TEST_F(SignInOnSandbox, TheReviewAccountSignsInByPassword) {
    const auto& settings = Settings::Instance();
    // Stops here if the settings bring no full phone number, rather than later at a form that
    // cannot be completed.
    ASSERT_EQ(settings.reviewPhone.size(), 11);
    ui.Show<LoginPanel>();
    Advance(0.5f);  // while the sheet rises
    Await([&] { return user.Sees("账号密码登录"); });
    user.Tap("账号密码登录");
    Fill("phoneNumberInput", settings.reviewPhone);
    Fill("pwdInput", settings.reviewPassword);
    user.Tap("我已阅读并同意");
    user.Tap("登录");
    // Either outcome shows that the password was accepted: an account already verified fires the
    // login event, another is first asked for its real name.
    Await([&] { return !logins.empty() || ui.GetTargetPanelIsOpen<RealNameConfirmPanel>(); });
    EXPECT_FALSE(log.Has(settings.reviewPassword));
}

}  // namespace
}  // namespace vantoro
