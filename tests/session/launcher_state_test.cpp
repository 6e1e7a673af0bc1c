/*
 * Boots the client through its launcher state against a local sandbox that serves a private copy
 * of the storage tree. A test can spoil or replace the launch configuration there before it taps
 * consent, as the boot waits for that tap. Progress is read from the loading texts that the
 * fixture collects, the open panels, and the requests that the sandbox accepted. The host test at
 * the end starts no client and calls the selection directly on the static network settings.
 */
#include "session/launch/launcher_state.h"

#include "engine/io/files.h"
#include "framework/core/app_const.h"
#include "framework/core/events/event_component.h"
#include "framework/core/kv_component.h"
#include "framework/core/settings.h"
#include "framework/resources/config_records.h"
#include "framework/resources/resources_manager.h"
#include "sandbox/sandbox.h"
#include "session/launch/scene_state_base.h"
#include "support/client_test.h"
#include "support/folders.h"

namespace vantoro {

class LoginPanel;
class PrivacyPanel;
class UpdateVersionPanel;

namespace {

namespace fs = std::filesystem;

/// A first launch, on the sandbox, which publishes a copy of the build's storage that a test may change.
class LauncherStateTest : public ClientTest {
protected:
    static constexpr float RETRY_SECONDS = 3.05f;

    LauncherStateTest() : ClientTest(Content::Real, Mode::Headless, Start::ByTheTest, Flow::Launcher) {
        // The sandbox member already points at this folder, so the copy must be complete before
        // the launch makes the client fetch from it.
        fs::copy(BuildFolder() / "storage", tree, fs::copy_options::recursive);
        Launch();
    }

    /// Settings go with a quit.
    void Launch() {
        Settings::Instance().Load(sandbox.SettingsFile());
        ClientTest::Launch();
        // Dropped so that a text from an earlier launch cannot satisfy a check on this one.
        texts.clear();
        Root().Event->Subscribe<LoadingTextEvent>(&scope,
                                                  [this](const LoadingTextEvent& e) { texts.push_back(e.msg); });
    }
    void Agree() {
        Advance(0.5f);
        user.Tap("yesBtn");
    }
    void PublishConfig(const std::string& text) { files::Replace(tree / "conf/LaunchConfig.json", text); }
    // The pointer only carries the panel's type into the template; callers pass a typed null, for
    // which a forward declaration is enough.
    static bool IsOpen(auto* panel) {
        (void)panel;
        return Root().UIRoot->GetTargetPanelIsOpen<std::remove_pointer_t<decltype(panel)>>();
    }
    bool Shown(const std::string& text) const { return std::ranges::find(texts, text) != texts.end(); }
    /// The game time that passes until `done` holds, five seconds at most.
    float SecondsUntil(const std::function<bool()>& done) {
        // The condition is tested before each step, so one that already holds gives 0. One that
        // never holds gives about 5, which the callers' tolerance rejects.
        float waited = 0;
        for (; !done() && waited < 5; waited += FRAME_SECONDS) Advance(FRAME_SECONDS);
        return waited;
    }
    void AwaitLoginScreen() {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(WaitFor([] { return IsOpen(static_cast<LoginPanel*>(nullptr)); }));
        Frames();  // for the texts, which come with the next update
    }

    // Declared ahead of the sandbox, whose initializer reads it.
    const fs::path tree = folder / "tree";
    sandbox::Sandbox sandbox{{.stateDir = folder / "state", .storageDir = tree}};
    const Scope scope;
    std::vector<std::string> texts;
};

TEST_F(LauncherStateTest, TheFirstLaunchWaitsForConsentAndReportsTheActivationThreeSecondsAfterIt) {
    EXPECT_TRUE(IsOpen(static_cast<PrivacyPanel*>(nullptr)));
    Advance(1);
    EXPECT_THAT(texts, IsEmpty());

    Agree();
    EXPECT_EQ(Root().KV->GetInt(LauncherState::KV_IS_AGREE_PRIVACY, 0), 1);
    EXPECT_EQ(Root().KV->GetInt(LauncherState::KV_IS_FIRST_OPEN, 0), 1);
    // The two steps bracket the delay: nothing has arrived after 2.9 s, and the report is due by
    // 3.1 s.
    Advance(2.9f);
    EXPECT_THAT(sandbox.Accepted("/qd/report"), IsEmpty());
    Advance(0.2f);
    ASSERT_TRUE(WaitFor([&] { return !sandbox.Accepted("/qd/report").empty(); }));
    EXPECT_THAT(sandbox.Accepted("/qd/report")[0].body, HasSubstr(R"("nowtype":"1")"));
    AwaitLoginScreen();
    EXPECT_THAT(texts, IsSupersetOf(
                           {"正在检查版本", "开始下载资源版本文件", "开始校验资源文件", "校验完成", "正在连接服务器"}));
    EXPECT_TRUE(Root().Object().GetComponent<ResourcesManager>());

    Quit();
    Launch();
    EXPECT_FALSE(IsOpen(static_cast<PrivacyPanel*>(nullptr)));
    AwaitLoginScreen();
    // Four seconds outlast the three-second delay, so a second report would have arrived. The
    // sandbox lives through both launches, and the single entry is the one from the first.
    Advance(4);
    EXPECT_THAT(sandbox.Accepted("/qd/report"), SizeIs(1));
    log.TakeErrors();  // the report logs its status so
}

TEST_F(LauncherStateTest, AnUnreachableConfigurationIsFetchedThreeMoreTimesThenTheUserIsAskedAndAnOldBuildStops) {
    fs::remove(tree / "conf/LaunchConfig.json");
    Agree();
    ASSERT_TRUE(WaitFor([&] { return Shown("获取启动配置失败，3秒后重试"); }));
    for (int retry = 1; retry <= LauncherState::MAX_FETCH_CONFIG_TIME; ++retry) {
        const auto text = fmt::format("第{}次重试", retry);
        // Accepts 2.9 to 3.2 s between the failure and the text of the next retry.
        EXPECT_NEAR(SecondsUntil([&] { return Shown(text); }), RETRY_SECONDS, 0.15f);
        ASSERT_TRUE(WaitFor([&] {
            // The first failure has shown this text once already, so after retry 1 it must stand
            // there twice. The last retry ends with the other text instead, hence the alternative.
            return std::ranges::count(texts, "获取启动配置失败，3秒后重试") == retry + 1 ||
                   Shown("无法连接网络，请确保手机网络通畅");
        }));
    }
    ASSERT_TRUE(WaitFor([&] { return !Dialog().empty(); }));
    EXPECT_EQ(Dialog(), "重试");
    EXPECT_THAT(Toasts(), Contains("无法连接网络"));
    // One error for each attempt: the first fetch and three retries.
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("启动配置获取失败!")).Times(4));

    // Published before the dialog is answered, so that the fetch which the answer starts finds it.
    PublishConfig(
        R"({"forceUpdateBuildCode": 112, "downloadURL": "https://example.org/app", "downloadMsg": "请更新"})");
    Answer("确定");
    ASSERT_TRUE(WaitFor([] { return IsOpen(static_cast<UpdateVersionPanel*>(nullptr)); }));
    Advance(1);
    EXPECT_TRUE(Shown("当前不是最新版本！"));
    // The boot must end at the update panel and not go on to the resources behind it.
    EXPECT_FALSE(Shown("开始下载资源版本文件"));
    log.TakeErrors();  // the activation report logs its status so
}

TEST_F(LauncherStateTest, AConfigurationThatCannotBeReadIsReportedAndTheBootGoesOn) {
    // The file can be fetched but is not JSON, so this takes the parsing path and not the retries
    // of a failed fetch.
    PublishConfig("<html>");
    Agree();
    AwaitLoginScreen();
    const auto reports = sandbox.Accepted("/open-apis/");
    ASSERT_THAT(reports, SizeIs(1));
    // With the parser's own words on what it could not read.
    const std::string report = "启动配置解析失败![json.exception.parse_error";
    EXPECT_THAT(reports[0].body, HasSubstr(report));
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(report)));
}

TEST(LauncherNetHostTest, OnlyTheReleaseNetworkTakesTheNewestServerThatThisBuildMayUse) {
    LaunchConfig config;
    // Each entry holds a build code, a host and a port. The right one stands last, between codes
    // too low and too high, so neither the first usable entry nor the highest code of all would
    // pass.
    config.host = {{0, "old.example", 1},
                   {AppConst::BUILD_CODE + 1, "next.example", 3},
                   {AppConst::BUILD_CODE, "this.example", 2}};
    // A known address, so that a call which picks nothing can be told by its staying the same.
    AppConst::ChangeNetAddr("dev.example", 4);
    LauncherState::UpdateNetHost(config);
    EXPECT_EQ(AppConst::SocketAddress, "dev.example");

    AppConst::CurrentNetType = NetType::RELEASE;
    LauncherState::UpdateNetHost(config);
    EXPECT_EQ(AppConst::SocketAddress, "this.example");
    EXPECT_EQ(AppConst::SocketPort, 2);

    AppConst::ChangeNetAddr("dev.example", 4);
    // With only a server for a later build on the list, the address set before must stay.
    config.host = {{AppConst::BUILD_CODE + 1, "next.example", 3}};
    LauncherState::UpdateNetHost(config);
    EXPECT_EQ(AppConst::SocketAddress, "dev.example") << "no server for this build";
}

}  // namespace
}  // namespace vantoro
