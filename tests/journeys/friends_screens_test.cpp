#include "framework/core/settings.h"
#include "sandbox/sandbox.h"
#include "session/account/account_manager.h"
#include "session/launch/scene_state_tool.h"
#include "session/screens/bugly_panel.h"
#include "session/screens/setting_panel.h"
#include "social/moderation/command_panel.h"
#include "social/moderation/punish_panel.h"
#include "support/client_test.h"
#include "support/travel.h"

namespace vantoro {

class AboutUsPanel;
class DeleteAccountPanel;

namespace {

constexpr char ME[] = "mia";

/// The screens of a signed-in user's profile, friends and settings in a real window, over the user's home. Each leaves
/// a screenshot.
class FriendsScreensTest : public ClientTest {
protected:
    FriendsScreensTest() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        Settings::Instance().Load(server.SettingsFile());
        const auto welcomed = ShakeHands(server, ME, scope);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        Root().Account->AccountInfo.set_nickname("米娅");
        SceneStateTool::MsgEnterScenceReq("201-01-mia");
        EXPECT_TRUE(WaitFor([&] { return HasArrived("201-01-mia") || (Advance(0.05f), false); }));
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }

    void Look(const std::string& name) {
        Advance(0.6f);
        Screenshot(name);
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox"}};
    Scope scope;
    UIRoot& ui = *Root().UIRoot;
};

TEST_F(FriendsScreensTest, SettingsAndWhatTheyOpen) {
    ui.Show<SettingPanel>();
    Look("settings");
    user.Tap("aboutUs");
    Look("about");
    ui.ResetUI();
    ui.Show<DeleteAccountPanel>();
    Look("delete_account");
    ui.Hide<DeleteAccountPanel>();
    ui.Show<BuglyPanel>();
    Look("feedback");
    user.Type("进门的时候卡了一下，然后就好了。");
    Look("feedback_typed");
    ui.ResetUI();
    ui.Show<BuglyPanel>({{"isReport", true}, {"banUID", "bob"}});
    Look("report");
}

TEST_F(FriendsScreensTest, ActionsOnAnotherAvatarAndPunishment) {
    ui.Show<CommandPanel>({{"UID", "bob"}});
    Look("command_ordinary");
    ui.ResetUI();
    server.GrantPrivilege(ME);
    ASSERT_TRUE(WaitFor([] { return Vantoro::Init().Account->IsSuperClient(); }));
    ui.Show<CommandPanel>({{"UID", "bob"}});
    Look("command_privileged");
    ui.ResetUI();
    ui.Show<PunishPanel>({{"Uid", "bob"}, {"UserName", "用户：一个名字很长很长很长很长很长很长的居民"}});
    Look("punish");
}

}  // namespace
}  // namespace vantoro
