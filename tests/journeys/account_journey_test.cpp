
/*
 * Signs a new user in through the real screens against a sandbox server, then looks for traces of
 * the secrets involved. The helpers follow the user's path: ask for a code, sign in with it, prove
 * the identity; a counter of login events tells when the client considers itself signed in. One
 * test goes through the refusals on the way. The other gathers everything the client has written
 * or uploaded and searches it for the identity number, the code and the account's secrets.
 */
#include "engine/io/http.h"
#include "engine/ui/input_field.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/settings.h"
#include "ops/diagnostics/local_log_mgr.h"
#include "sandbox/sandbox.h"
#include "session/account/account_manager.h"
#include "session/launch/scene_state_base.h"
#include "support/client_test.h"
#include "support/folders.h"
#include "support/secrets.h"

namespace vantoro {

// Declared only: showing a panel or asking whether it is open needs its type as a template
// argument, not its definition.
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
        // The settings come first, as they name the certificate file that the next line trusts.
        // The sandbox is a member and so already exists in this body.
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

    /// Opens the code login and has the sandbox send a code; returns it.
    std::string AskForCode() {
        ui.Show<LoginPanel>();
        Advance(0.5f);
        Await([&] { return user.Sees("手机号验证码登录"); });
        user.Tap("手机号验证码登录");
        Fill("phoneNumberInput", PHONE);
        user.Tap("获取验证码");
        // Takes the place of reading the SMS: the sandbox gives the code it sent to a number, and
        // an empty string until then.
        Await([&] { return !sandbox.SentCode(PHONE).empty(); });
        return sandbox.SentCode(PHONE);
    }
    void SignInWith(const std::string& code) {
        Fill("verificationCodeInput", code);
        user.Tap("我已阅读并同意");
        user.Tap("登录");
    }
    /// From the question after a first sign-in to the sent identity.
    void ProveIdentity(const std::string& number) {
        Await([&] { return ui.GetTargetPanelIsOpen<RealNameConfirmPanel>(); });
        user.Tap("去认证");
        Advance(0.5f);
        Fill("nameInput", "王小明");
        Fill("idNumberInput", number);
        user.Tap("提交认证");
    }

    // A code that no other number in the log can be, which is looked for there at the end.
    sandbox::Sandbox sandbox{
        {.stateDir = folder / "sandbox", .storageDir = BuildFolder() / "storage", .smsCode = "0718"}};
    UIRoot& ui = *Root().UIRoot;
    Scope scope;
    int logins = 0;
};

TEST_F(AccountJourney, CodeFromTheSandboxSignsANewUserIn) {
    const std::string code = AskForCode();
    // Any code but the right one; the second choice keeps it wrong even if the sandbox were set to
    // send 0000.
    SignInWith(code == "0000" ? "1111" : "0000");
    AwaitToast("验证码错误");
    Advance(0.3f);
    Screenshot("account_wrong_code");

    // Typing would add to the refused code.
    user.Find("verificationCodeInput").As<ui::InputField>().SetText("");
    Fill("verificationCodeInput", code);
    // The consent was ticked in the first attempt and still holds, so only the button is tapped.
    user.Tap("登录");
    // The first ten characters of the number that is accepted below.
    ProveIdentity("1101051949");
    AwaitToast("身份信息有误");
    Advance(0.3f);
    Screenshot("account_bad_identity");

    user.Find("idNumberInput").As<ui::InputField>().SetText("");
    Fill("idNumberInput", "11010519491231002X");
    // The form stays open after the refusal, so the user is not asked again whether to go there.
    user.Tap("提交认证");
    Await([&] { return logins == 1; });
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<RealNamePanel>());
}

TEST_F(AccountJourney, NoSecretOfASignInReachesTheLogsTheirUploadOrTheDataFolder) {
    const std::string code = AskForCode(), identity = "11010519491231002X";
    SignInWith(code);
    ProveIdentity(identity);
    Await([&] { return logins == 1; });
    auto& account = AccountManager::Instance();
    // Without a token and a sign there would be nothing to leak, and the search would pass without
    // proving anything.
    ASSERT_TRUE(account.HasToken());
    ASSERT_FALSE(account.Sign().empty());

    Root().localLogMgr->SendLogInfoForServer(false, LogFileType::Error);
    // Read with no wait in between, so the upload has to have arrived when the call above returns.
    const auto uploads = sandbox.Accepted("/Logs/");
    ASSERT_THAT(uploads, Not(IsEmpty()));
    // Pairs of a place, for the message, and the text found there. The console is read after the
    // upload, so what the upload itself logs is searched too.
    std::vector<Written> written;
    for (const auto& line : log.Lines()) written.emplace_back("the console", line);
    for (const auto& upload : uploads) written.emplace_back("the upload " + upload.path, upload.body);
    // The token's own place: a file that only the user can read, as an app's private storage on a phone.
    const auto vault = folder / "data/private.json";
    ASSERT_EQ(std::filesystem::status(vault).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The token's file is left out of the search, which is why its permissions are checked
    // instead: read and write for the owner and nothing else.
    const auto files = WrittenFiles(folder / "data", vault);
    ASSERT_TRUE(std::ranges::any_of(files, [](const auto& file) { return file.first.ends_with(".txt"); }))
        << "the local log is among them";
    written.insert(written.end(), files.begin(), files.end());
    ExpectNoSecretIn(written, identity, code);
}

}  // namespace
}  // namespace vantoro
