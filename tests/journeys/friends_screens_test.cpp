/*
 * Walks through the settings, moderation, profile and friend screens of one signed-in user and
 * takes a screenshot of each state. The constructor signs in on a sandbox and enters the user's
 * home, over which the panels open. Some are reached by tapping and others are shown directly with
 * arguments, and ResetUI clears the stack in between. Where a state depends on the server, such as
 * a privilege or the number of friends online, the test changes it there and waits until the
 * client shows it.
 */
#include "framework/core/settings.h"
#include "sandbox/sandbox.h"
#include "sandbox/sandbox_test.h"
#include "session/account/account_manager.h"
#include "session/launch/scene_state_tool.h"
#include "session/screens/bugly_panel.h"
#include "session/screens/setting_panel.h"
#include "social/friends/friend_list_panel.h"
#include "social/friends/mine_panel.h"
#include "social/friends/motify_account_panel.h"
#include "social/moderation/command_panel.h"
#include "social/moderation/punish_panel.h"
#include "support/client_test.h"
#include "support/travel.h"

namespace vantoro {

// Both are declared outside the unnamed namespace, so that they name the real panels and not new
// local classes.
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
        // The screens read the name from the account, so it is filled in here.
        Root().Account->AccountInfo.set_nickname("米娅");
        SceneStateTool::MsgEnterScenceReq("201-01-mia");
        EXPECT_TRUE(AwaitArrival("201-01-mia"));
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }

    void Look(const std::string& name) {
        Advance(0.6f);
        Screenshot(name);
    }

    // Members are built before the constructor's body, which already connects to this server.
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
    // Nothing is tapped first: the text arrives only if the panel has given its field the focus by
    // itself.
    user.Type("进门的时候卡了一下，然后就好了。");
    Look("feedback_typed");
    ui.ResetUI();
    // The same panel serves as the report form when it is told whom the report is about.
    ui.Show<BuglyPanel>({{"isReport", true}, {"banUID", "bob"}});
    Look("report");
}

TEST_F(FriendsScreensTest, ActionsOnAnotherAvatarAndPunishment) {
    ui.Show<CommandPanel>({{"UID", "bob"}});
    Look("command_ordinary");
    ui.ResetUI();
    server.GrantPrivilege(ME);
    // The grant is made on the server, and the client learns of it a little later. Opening the
    // panel sooner could show the ordinary commands again.
    ASSERT_TRUE(WaitFor([] { return Vantoro::Init().Account->IsSuperClient(); }));
    ui.Show<CommandPanel>({{"UID", "bob"}});
    Look("command_privileged");
    ui.ResetUI();
    ui.Show<PunishPanel>({{"Uid", "bob"}, {"UserName", "用户：一个名字很长很长很长很长很长很长的居民"}});
    Look("punish");
}

TEST_F(FriendsScreensTest, TheOwnPageAndTheListsEmptyAndWithLongNames) {
    ui.Show<MinePanel>();
    Look("mine_no_friends");
    user.Tap("nameBtn");
    Look("edit_name");
    ui.ResetUI();
    ui.Show<MotifyAccountPanel>({{"MotifyType", "MotifyDesc"}});
    Advance(0.1f);  // the field takes the focus at the end of its first frame
    user.Type("今天也要开开心心的，去广场晒太阳");
    Look("edit_signature");
    ui.ResetUI();
    ui.Show<FriendListPanel>({{"IsShowAllFriend", true}});
    Look("friends_list_empty");
    ui.ResetUI();

    // Four friends with long names in the square, and one offline.
    std::vector<std::unique_ptr<sandbox::GameClient>> others;
    // The models run from 100 to 104. Friends 1, 3 and 5 have a long signature and 2 and 4 have
    // none, so both kinds of row are in the picture.
    for (int i = 1; i <= 5; ++i) {
        msg::basePlayer profile;
        profile.set_uid("f" + std::to_string(i));
        profile.set_nickname(i == 1 ? "一个名字特别特别长的居民" : "长名字居民" + std::to_string(i));
        profile.set_model(99 + i);
        profile.set_bio(i % 2 ? "今天也要开开心心的，去广场晒太阳，顺便踢一场球" : "");
        const auto passport = server.IssuePassport(profile);
        server.Befriend(ME, profile.uid());
        // The fifth is already a friend but never connects, which makes it the offline one.
        if (i == 5) continue;
        // The vector keeps the connections open until the test ends. Each client has its own
        // allocation, so it stays in place when the vector grows.
        auto& other = *others.emplace_back(std::make_unique<sandbox::GameClient>(server.GamePort()));
        msg::MsgConnectReq handshake;
        handshake.set_sign(passport);
        other.AskPast<msg::MsgConnectResp>(handshake);
        msg::MsgEnterScenceReq enter;
        enter.set_forward("101-02-02");
        other.AskPast<msg::MsgEnterScenceResp>(enter);
        other.AskPast<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq());
    }
    ui.Show<MinePanel>();
    // Four online out of five. The figure is awaited because the friends' arrival reaches the
    // client through the server.
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("4/5"); }));
    Look("mine_long_names");
    ui.ResetUI();
    ui.Show<FriendListPanel>({{"IsShowAllFriend", true}});
    Look("friends_list_long_names");
    // The long name leaves the place no room beside it.
    user.Tap("一个名字特别...");
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("more"); }));
    Look("friends_detail_long_names");
    EXPECT_EQ(user.Find("infoCard").Find("place").Parent(), user.Find("infoCard").Find("guideLine"));

    // Ending a friendship in the middle of the list: the friends after it move up.
    user.Tap("back");
    Advance(0.6f);
    user.Tap("长名字居民3");
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("more"); }));
    Advance(0.5f);
    user.Tap("more");
    Answer("确定");
    // Two things must have happened: the count has dropped from 5 to 4, and the detail page, which
    // has the "more" button, has closed.
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("我的好友 4") && !user.Sees("more"); }));
    Look("friends_list_one_ended");
    EXPECT_FALSE(user.Sees("长名字居民3"));
    // The first name has twelve characters and is shown cut after six, so it is looked for in that
    // form.
    for (const auto* name : {"一个名字特别...", "长名字居民2", "长名字居民4", "长名字居民5"})
        EXPECT_TRUE(user.Sees(name)) << name;
}

}  // namespace
}  // namespace vantoro
