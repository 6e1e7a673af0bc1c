#include "engine/io/files.h"
#include "engine/ui/input_field.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/kv_component.h"
#include "framework/core/settings.h"
#include "framework/ui/ui_root.h"
#include "sandbox/sandbox.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "session/launch/scene_state_base.h"
#include "session/screens/setting_panel.h"
#include "social/friends/mine_panel.h"
#include "social/moderation/command_panel.h"
#include "support/client_test.h"
#include "support/folders.h"
#include "support/travel.h"

namespace vantoro {

class ChoicePlayerModelPanel;
class LoginPanel;
class PrivacyPanel;
class RealNameConfirmPanel;

namespace {

namespace fs = std::filesystem;

constexpr char FIRST_PHONE[] = "13800000007";
constexpr char SECOND_PHONE[] = "13900000008";

/// From the first launch to the request to enter the first space, in a real window, on a sandbox that the test can
/// take down and bring back on the same ports and state.
class BootJourney : public ClientTest {
protected:
    BootJourney() : ClientTest(Content::Real, Mode::Window, Start::ByTheTest, Flow::Launcher) {
        fs::copy(BuildFolder() / "storage", tree, fs::copy_options::recursive);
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
    /// Settings go with a quit, and the sandbox removes its file when it stops. A login address, when given, stands in
    /// for the file's.
    void Launch(const std::string& loginUrl = {}) {
        Settings::Instance().Load(settingsFile);
        if (!loginUrl.empty()) Settings::Instance().loginUrl = loginUrl;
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
    void AdvanceThroughRetries(const std::function<bool()>& done) {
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
        if (look) Look("boot-privacy");
        Advance(0.5f);
        user.Tap("同意并继续");
        return SignIn(FIRST_PHONE, "小明", look);
    }

    /// A new user from the login screen to the first enter request; gives the uid.
    std::string SignIn(const std::string& phone, const std::string& name, bool look, const std::string& before = "") {
        const auto look_at = [&](const char* shot) {
            if (look) Look(shot);
        };
        Await([] { return IsOpen(static_cast<LoginPanel*>(nullptr)); });
        Advance(0.5f);
        look_at("boot-login");
        user.Tap("手机号验证码登录");
        user.Find("phoneNumberInput").As<ui::InputField>().SetText("");
        Fill("phoneNumberInput", phone);
        user.Tap("获取验证码");
        Await([&] { return !sandbox->SentCode(phone).empty(); });
        Fill("verificationCodeInput", sandbox->SentCode(phone));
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
        Fill("playerName", name);
        user.Tap("confirmBtn");
        std::string uid;
        Await([&] { return !(uid = Uid()).empty() && uid != before; });
        enterRequests = 0;  // a user of its own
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
    AdvanceThroughRetries([&] { return Dialog() == "重试"; });
    Look("boot-config-retry");
    fs::rename(folder / "LaunchConfig.json", tree / "conf/LaunchConfig.json");
    Answer("确定");
    AwaitEnterRequest(uid);

    // The login service, while the rest of the sandbox answers: its address leads nowhere until it is back. Taking the
    // sandbox down when the boot says that it tries the token would race the exchange, which begins in the same frame.
    SCOPED_TRACE("the login service");
    const std::string loginUrl = Settings::Instance().loginUrl;
    Quit();
    Launch("https://127.0.0.1:1");
    AdvanceThroughRetries([&] { return !Dialog().empty(); });
    ASSERT_EQ(Dialog(), "登录失败请重试");
    Look("boot-login-failed");
    Settings::Instance().loginUrl = loginUrl;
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
    AdvanceThroughRetries([&] { return Dialog() == "连接失败 是否重试"; });
    Look("boot-connect-failed");
    StartSandbox();
    Answer("确定");
    AwaitEnterRequest(uid);
    log.TakeErrors();
}

TEST_F(BootJourney, AfterSigningOutSomeoneElseSignsInAndSeesNothingOfTheFirst) {
    const auto first = SignUp(false);
    ASSERT_TRUE(AwaitArrival("201-01-" + first));
    msg::basePlayer pal;
    pal.set_uid("pal");
    pal.set_nickname("老朋友");
    sandbox->IssuePassport(pal);
    sandbox->Befriend(first, "pal");
    sandbox->GrantPrivilege(first);
    Await([] { return Root().Account->IsSuperClient(); });
    auto& ui = *Root().UIRoot;
    ui.Show<MinePanel>();
    const auto shown = [&](const char* name) { return user.Find(name).As<ui::Text>().GetText(); };
    ASSERT_TRUE(AdvanceUntil([&] { return (user.Sees("counts") && shown("counts") == "1"); }));
    EXPECT_EQ(shown("name"), "小明");
    const auto firstToken = Root().KV->GetString(KV_ACCOUNT_TOKEN, "");

    ui.ResetUI();
    ui.Show<SettingPanel>();
    Advance(0.5f);
    user.Tap("logout");
    Advance(0.5f);  // the sheet slides away before it asks
    ASSERT_EQ(Dialog(), "退出登录吗");
    Answer("确定");
    const auto second = SignIn(SECOND_PHONE, "小红", false, first);
    ASSERT_TRUE(AwaitArrival("201-01-" + second));
    Advance(0.5f);

    EXPECT_EQ(Root().Account->Uid(), second);
    EXPECT_FALSE(Root().Account->IsSuperClient()) << "the first user's rights went with the first user";
    EXPECT_NE(Root().KV->GetString(KV_ACCOUNT_TOKEN, ""), firstToken);
    ui.Show<MinePanel>();
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("暂无好友"); }));
    Look("boot-second-user");
    EXPECT_EQ(shown("name"), "小红");
    EXPECT_FALSE(user.Sees("小明"));
    EXPECT_THAT(Root().FriendManager->FriendPlayers(), IsEmpty());
    ui.ResetUI();
    ui.Show<CommandPanel>({{"UID", first}});
    Advance(0.5f);
    EXPECT_TRUE(user.Sees("report"));
    EXPECT_FALSE(user.Sees("punish")) << "no moderator's action";
    log.TakeErrors();
}

}  // namespace
}  // namespace vantoro
