#include "engine/io/files.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/settings.h"
#include "sandbox/sandbox.h"
#include "session/launch/scene_state_base.h"
#include "support/client_test.h"

namespace vantoro {

class ChoicePlayerModelPanel;
class LoginPanel;
class PrivacyPanel;
class RealNameConfirmPanel;

namespace {

namespace fs = std::filesystem;

constexpr char PHONE[] = "13800000007";

/// From the first launch to the request to enter the first space, in a real window, on a sandbox that the test can
/// take down and bring back on the same ports and state.
class BootJourney : public ClientTest {
protected:
    BootJourney() : ClientTest(Content::Real, Mode::Window, Start::ByTheTest, Flow::Launcher) {
        fs::copy(VANTORO_BUILD_DIR "/storage", tree, fs::copy_options::recursive);
        StartSandbox();
        fs::copy_file(sandbox->SettingsFile(), settingsFile);
        Launch();
    }
    ~BootJourney() override { Quit(); }

    void StartSandbox() {
        sandbox.emplace(sandbox::Options{
            .stateDir = folder / "sandbox", .storageDir = tree, .gamePort = gamePort, .webPort = webPort});
        gamePort = sandbox->GamePort();
        webPort = std::stoi(sandbox->WebUrl().substr(sandbox->WebUrl().rfind(':') + 1));
    }
    /// Settings go with a quit, and the sandbox removes its file when it stops.
    void Launch() {
        Settings::Instance().Load(settingsFile);
        ClientTest::Launch();
        texts.clear();
        Root().Event->Subscribe<LoadingTextEvent>(&scope,
                                                  [this](const LoadingTextEvent& e) { texts.push_back(e.msg); });
    }

    /// Ends the test when it has waited in vain.
    void Await(const std::function<bool()>& done) {
        if (!WaitFor(done)) throw std::runtime_error("waited in vain");
    }
    /// Lets game time pass, for retries that wait: twenty seconds at most.
    void AdvanceUntil(const std::function<bool()>& done) {
        for (int step = 0; step < 40 && !done(); ++step) Advance(0.5f);
        if (!done()) throw std::runtime_error("waited in vain, also in game time");
    }
    void Look(const std::string& name) {
        Advance(0.6f);
        Screenshot(name);
    }
    void Fill(const std::string& field, const std::string& text) {
        user.Tap(field);
        user.Type(text);
    }
    static bool IsOpen(auto* panel) {
        (void)panel;
        return Root().UIRoot->GetTargetPanelIsOpen<std::remove_pointer_t<decltype(panel)>>();
    }
    bool Shown(const std::string& text) const { return std::ranges::find(texts, text) != texts.end(); }

    std::string Uid() {
        return sandbox->Call([](auto&, sandbox::Users& users) {
            for (auto& [uid, known] : users.All()) {
                if (known.IsOnline()) return uid;
            }
            return std::string();
        });
    }
    /// The journey's end: the client asks for the user's home, once more than before.
    void AwaitEnterRequest(const std::string& uid) {
        const auto requests = [&] {
            return std::ranges::count(log.Lines(), true, [&](const std::string& line) {
                return line.ends_with("跳转场景第三步 请求进入目标场景:201-01-" + uid);
            });
        };
        Await([&] { return requests() > enterRequests; });
        enterRequests = requests();
    }

    /// A new user, from the consent to the first enter request; gives the uid.
    std::string SignUp(bool look) {
        const auto look_at = [&](const char* name) {
            if (look) Look(name);
        };
        look_at("boot-privacy");
        Advance(0.5f);
        user.Tap("同意并继续");
        Await([] { return IsOpen(static_cast<LoginPanel*>(nullptr)); });
        Advance(0.5f);
        look_at("boot-login");
        user.Tap("手机号验证码登录");
        Fill("phoneNumberInput", PHONE);
        user.Tap("获取验证码");
        Await([&] { return !sandbox->SentCode(PHONE).empty(); });
        Fill("verificationCodeInput", sandbox->SentCode(PHONE));
        user.Tap("我已阅读并同意");
        user.Tap("登录");
        Await([] { return IsOpen(static_cast<RealNameConfirmPanel*>(nullptr)); });
        user.Tap("去认证");
        Advance(0.5f);
        Fill("nameInput", "王小明");
        Fill("idNumberInput", "11010519491231002X");
        user.Tap("提交认证");
        Await([] { return IsOpen(static_cast<ChoicePlayerModelPanel*>(nullptr)); });
        look_at("boot-avatar");
        user.TapAt(user.Find("playerChoiceBoyPlane").Children().at(1).ScreenPosition());
        user.Tap("confirmPlayerModel");
        Advance(0.5f);
        Fill("playerName", "小明");
        user.Tap("confirmBtn");
        std::string uid;
        Await([&] { return !(uid = Uid()).empty(); });
        AwaitEnterRequest(uid);
        look_at("boot-entering");
        return uid;
    }

    const fs::path tree = folder / "tree";
    const fs::path settingsFile = folder / "settings.json";
    std::ptrdiff_t enterRequests = 0;
    int gamePort = 0;
    int webPort = 0;
    std::optional<sandbox::Sandbox> sandbox;
    const Scope scope;
    std::vector<std::string> texts;
    /// For a sandbox that a test takes down at some point of the boot, which comes again once it is back.
    bool armed = false;
};

TEST_F(BootJourney, ANewUserGetsFromTheFirstLaunchToTheFirstEnterRequestAndTheNextLaunchByToken) {
    const auto uid = SignUp(true);
    const auto reports = sandbox->Accepted("/qd/report");
    ASSERT_THAT(reports, SizeIs(2));
    EXPECT_THAT(reports[1].body, AllOf(HasSubstr(R"("nowtype":"2")"), HasSubstr(uid)));

    Quit();
    log.TakeErrors();  // the reports log their status so
    Launch();
    EXPECT_FALSE(IsOpen(static_cast<PrivacyPanel*>(nullptr)));
    AwaitEnterRequest(uid);
    EXPECT_TRUE(Shown("尝试 Token 登录")) << testing::PrintToString(texts);
    EXPECT_FALSE(IsOpen(static_cast<LoginPanel*>(nullptr)));
    log.TakeErrors();
}

TEST_F(BootJourney, WithEachServiceDownInTurnTheUserIsToldAndGetsInOnceItIsBack) {
    const auto uid = SignUp(false);

    // The object storage: the launch configuration.
    SCOPED_TRACE("the object storage");
    Quit();
    fs::rename(tree / "conf/LaunchConfig.json", folder / "LaunchConfig.json");
    Launch();
    AdvanceUntil([&] { return Dialog() == "重试"; });
    Look("boot-config-retry");
    fs::rename(folder / "LaunchConfig.json", tree / "conf/LaunchConfig.json");
    Answer("确定");
    AwaitEnterRequest(uid);

    // The login service, once the boot has reached it.
    SCOPED_TRACE("the login service");
    Quit();
    Launch();
    armed = true;  // once only: the next boot tries the token again
    Root().Event->Subscribe<LoadingTextEvent>(&scope, [&](const LoadingTextEvent& e) {
        if (e.msg == "尝试 Token 登录" && std::exchange(armed, false)) sandbox.reset();
    });
    Await([&] { return !sandbox; });
    AdvanceUntil([&] { return !Dialog().empty(); });
    ASSERT_EQ(Dialog(), "登录失败请重试");
    Look("boot-login-failed");
    StartSandbox();
    Answer("确定");
    AwaitEnterRequest(uid);

    // The game server, once the user is signed in.
    SCOPED_TRACE("the game server");
    Quit();
    Launch();
    armed = true;
    Root().Event->Subscribe<LoginEvent>(&scope, [&] {
        if (std::exchange(armed, false)) sandbox.reset();
    });
    Await([&] { return !sandbox; });
    AdvanceUntil([&] { return Dialog() == "连接失败 是否重试"; });
    Look("boot-connect-failed");
    StartSandbox();
    Answer("确定");
    AwaitEnterRequest(uid);
    log.TakeErrors();
}

}  // namespace
}  // namespace vantoro
