#include "engine/io/http.h"
#include "engine/ui/input_field.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/settings.h"
#include "sandbox/sandbox.h"
#include "session/launch/scene_state_base.h"
#include "support/client_test.h"

namespace vantoro {

class LauncherUI;
class LoginPanel;
class RealNameConfirmPanel;
class RealNamePanel;

namespace {

constexpr char PHONE[] = "13800000000";

/// Signing in by SMS code on the sandbox in a real window, with the sandbox's refusals on screen.
class AccountJourney : public ClientTest {
protected:
    AccountJourney() : ClientTest(Content::Real, Mode::Window) {
        Settings::Instance().Load(sandbox.SettingsFile());
        http::TrustCertificates(Settings::Instance().trustedCertificateFile);
        ui.ResetUI();
        ui.Show<LauncherUI>();
        Root().Event->FireNow(LoadingTextEvent{.msg = "正在登录"});
        Root().Event->Subscribe<LoginEvent>(&scope, [this] { ++logins; });
    }

    void Fill(const std::string& field, const std::string& text) {
        user.Tap(field);
        user.Type(text);
    }
    void Await(const std::function<bool()>& done) { ASSERT_TRUE(WaitFor(done)); }
    void AwaitToast(const std::string& text) {
        Await([&] { return std::ranges::count(Toasts(), text) > 0; });
    }

    sandbox::Sandbox sandbox{{.stateDir = folder / "sandbox", .storageDir = VANTORO_BUILD_DIR "/storage"}};
    UIRoot& ui = *Root().UIRoot;
    Scope scope;
    int logins = 0;
};

TEST_F(AccountJourney, CodeFromTheSandboxSignsANewUserIn) {
    ui.Show<LoginPanel>();
    Advance(0.5f);
    Await([&] { return user.Sees("手机号验证码登录"); });
    user.Tap("手机号验证码登录");
    Fill("phoneNumberInput", PHONE);
    user.Tap("获取验证码");
    Await([&] { return !sandbox.SentCode(PHONE).empty(); });
    Fill("verificationCodeInput", "0000" == sandbox.SentCode(PHONE) ? "1111" : "0000");
    user.Tap("我已阅读并同意");
    user.Tap("登录");
    AwaitToast("验证码错误");
    Advance(0.3f);
    Screenshot("account_wrong_code");

    user.Find("verificationCodeInput").As<ui::InputField>().SetText("");
    Fill("verificationCodeInput", sandbox.SentCode(PHONE));
    user.Tap("登录");
    Await([&] { return ui.GetTargetPanelIsOpen<RealNameConfirmPanel>(); });
    user.Tap("去认证");
    Advance(0.5f);
    Fill("nameInput", "王小明");
    Fill("idNumberInput", "1101051949");
    user.Tap("提交认证");
    AwaitToast("身份信息有误");
    Advance(0.3f);
    Screenshot("account_bad_identity");

    user.Find("idNumberInput").As<ui::InputField>().SetText("");
    Fill("idNumberInput", "11010519491231002X");
    user.Tap("提交认证");
    Await([&] { return logins == 1; });
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<RealNamePanel>());
}

}  // namespace
}  // namespace vantoro
