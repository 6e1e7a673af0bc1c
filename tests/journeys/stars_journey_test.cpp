/*
 * Follows a user through the list of stars and their profiles, against a sandbox server that keeps
 * the follows, reservations and posts. The fixture signs the user in as an ordinary user or,
 * through OwnStarJourney, as a star, and leaves them in the square. OpenStar and CloseStar move
 * between the list and a profile and return once the screen has changed, so calls to them must
 * alternate. The steps build on each other: later counts and labels depend on what was followed,
 * reserved, written or deleted before.
 */
#include "engine/io/http.h"
#include "framework/core/settings.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "session/account/account_manager.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/travel.h"

namespace vantoro {
namespace {

/// A signed-in user in a real window on a sandbox of its own, among the sandbox's stars.
class StarsJourney : public ClientTest {
protected:
    explicit StarsJourney(bool isStar = false) : ClientTest(Content::Real, Mode::Window) {
        // The sandbox's settings come first, because the certificate file trusted on the next line
        // is named in them.
        Settings::Instance().Load(server.SettingsFile());
        http::TrustCertificates(Settings::Instance().trustedCertificateFile);
        CopyBundles();
        StartResources();
        // The passport must be issued before the handshake, so that the server already holds the
        // user as a star when they sign in.
        if (isStar) {
            msg::basePlayer profile;
            profile.set_uid(WALKER);
            profile.set_nickname("海边的旅人");
            profile.set_model(103);
            profile.set_isstar(true);
            server.IssuePassport(profile);
        }
        const auto welcomed = ShakeHands(server, WALKER, scope);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        // The handshake is called here without a nickname or model, so both are put into the
        // client's account by hand before it enters the square.
        auto& account = AccountManager::Instance().AccountInfo;
        account.set_nickname("海边的旅人");
        account.set_model(103);
        SceneStateTool::MsgEnterScenceReq("101-02-02");
        EXPECT_TRUE(AwaitArrival("101-02-02"));
        Advance(0.5f);
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }

    // The profile counts as open when its title is there and the list is gone. An ASSERT that
    // fails in here leaves just this function, and the test goes on with its next step.
    void OpenStar(const std::string& nickname) {
        user.Tap(nickname);
        ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("titleBg") && !user.Sees("list"); }));
        Advance(0.5f);
    }

    void CloseStar() {
        user.Tap("close");
        ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("list"); }));
        Advance(0.3f);
    }

    // The number of residents is left at the sandbox's default.
    sandbox::Sandbox server{{.stateDir = folder / "sandbox"}};
    Scope scope;
};

TEST_F(StarsJourney, FromTheHudAUserBrowsesStarsFollowsOneReservesAShowAndApplies) {
    user.Tap("celebrityBtn");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("团子") && user.Sees("预订中"); }));
    Advance(0.5f);
    EXPECT_TRUE(user.Sees("- 朔汀星球已有 4 颗小星星 -"));
    Screenshot("stars_list");

    OpenStar("团子");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("attention") && user.Sees("广场的晚霞，今天是粉色的"); }));
    EXPECT_TRUE(user.Sees("团子的民谣夜"));
    EXPECT_TRUE(user.Sees("128 人关注"));
    Screenshot("star_profile");

    user.Tap("attention");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("hasAttention"); }));
    // One more than the 128 seen when the profile was opened. Unfollowing below must bring it back
    // to 128.
    EXPECT_TRUE(user.Sees("129 人关注"));
    user.Tap("reserveBtn");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("剩余 19 张票"); }));
    EXPECT_TRUE(user.Sees("已预订"));
    Advance(0.5f);
    Screenshot("star_followed_and_reserved");

    user.Tap("hasAttention");
    Advance(0.3f);
    EXPECT_EQ(Dialog(), "确定取消关注吗？");
    Answer("确定");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("attention"); }));
    EXPECT_TRUE(user.Sees("128 人关注"));

    // Up the feed to its oldest post.
    for (int turn = 0; turn < 20 && !user.Sees("-  -"); ++turn) {
        // Each drag is 900 upwards, followed by half a second for the feed to move. The loop stops
        // as soon as the mark at the end of the feed is in view.
        user.Drag(user.CentreOf("feed"), {0, -900});
        Advance(0.5f);
    }
    // The loop also ends after 20 drags without the mark, so this tells an end that was reached
    // from one that was not.
    EXPECT_TRUE(user.Sees("-  -"));
    Screenshot("star_feed_top");
    Advance(1);  // the feed comes to rest before the user reaches for the close button
    CloseStar();
    EXPECT_TRUE(user.Sees("已预订")) << "the row follows the reservation";
    Screenshot("stars_list_reserved");

    OpenStar("星河");
    EXPECT_TRUE(user.Sees("已售罄") && user.Sees("非常抢手啊"));
    Screenshot("star_sold_out");
    CloseStar();
    OpenStar("小鹿");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("还没有动态"); }));
    EXPECT_FALSE(user.Sees("reserve")) << "no show";
    Screenshot("star_without_show");
    CloseStar();

    user.Tap("help");
    Advance(0.5f);
    Screenshot("stars_help");
    user.Tap("申请成为小星星");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("introduce"); }));
    user.Tap("introduce");
    user.Type("我是海边的旅人，会弹吉他");
    user.Tap("share");
    user.Type("想分享在海边写的歌");
    user.Tap("consent");
    Advance(0.5f);
    Screenshot("star_apply");
    user.Tap("applyFor");
    ASSERT_TRUE(AdvanceUntil([this] { return !Toasts().empty(); }));
    EXPECT_THAT(Toasts(), ElementsAre("已发送"));
    // Asserted rather than expected, since the next line reads the first element.
    ASSERT_EQ(server.Accepted("/star/want").size(), 1u);
    EXPECT_THAT(server.Accepted("/star/want")[0].body, HasSubstr("会弹吉他"));
    // The call to the hook is separate from the application and may come later, so it gets a wait
    // of its own.
    EXPECT_TRUE(AdvanceUntil([this] { return !server.Accepted("/open-apis/bot/v2/hook/").empty(); }));
    for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("上报Code"));
    Screenshot("star_applied");
}

/// The same user, who is a star.
class OwnStarJourney : public StarsJourney {
protected:
    OwnStarJourney() : StarsJourney(true) {}
};

TEST_F(OwnStarJourney, AStarWritesOnItsOwnProfileDeletesThePostAndCannotApplyAgain) {
    user.Tap("celebrityBtn");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("海边的旅人"); }));
    Advance(0.5f);
    OpenStar("海边的旅人");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("还没有动态"); }));
    EXPECT_FALSE(user.Sees("attention") || user.Sees("hasAttention")) << "a star does not follow itself";
    // Takes the typed and the shown text apart, because a post can be displayed differently from
    // how it was entered. It returns once the post is in the feed.
    const auto write = [this](const std::string& typed, const std::string& shown) {
        user.Tap("input");
        user.Type(typed);
        user.Tap("send");
        ASSERT_TRUE(AdvanceUntil([&] { return user.Sees(shown); }));
    };
    // Deleting takes a tap on the post, its confirm button and then the dialog. The wait for the
    // text to vanish keeps the next step from acting on a feed that still holds it.
    const auto remove = [this](const std::string& shown) {
        user.Tap(shown);
        Advance(0.3f);
        user.Tap("confirm");
        Advance(0.3f);
        EXPECT_EQ(Dialog(), "删除你的留言");
        Answer("确定");
        ASSERT_TRUE(AdvanceUntil([&] { return !user.Sees(shown); }));
    };
    // The two spaces typed after the comma are shown as a line break, so the post is looked for in
    // this form from here on.
    const std::string first = "第一次当小星星，\n周末来咖啡馆听我唱歌吧🎤";
    write("第一次当小星星，  周末来咖啡馆听我唱歌吧🎤", first);
    EXPECT_THAT(Toasts(), Contains("发布成功"));
    write("今天练了三首新歌", "今天练了三首新歌");
    write("晚安，明天见", "晚安，明天见");
    Advance(0.5f);
    Screenshot("star_own_profile");

    // The middle one of three posts goes first, which shows that the right one is removed and both
    // its neighbours stay.
    remove("今天练了三首新歌");
    EXPECT_THAT(Toasts(), Contains("删除成功"));
    Advance(0.5f);
    Screenshot("star_feed_one_deleted");
    EXPECT_TRUE(user.Sees(first) && user.Sees("晚安，明天见")) << "the posts on either side of the deleted one";
    // Removing the other two empties the feed, and the text for a star without posts must return.
    remove(first);
    remove("晚安，明天见");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("还没有动态"); }));
    CloseStar();

    user.Tap("help");
    Advance(0.5f);
    user.Tap("申请成为小星星");
    Advance(0.3f);
    // A star is turned away by a toast, and the application form must not open.
    EXPECT_THAT(Toasts(), Contains("你已经是小星星了"));
    EXPECT_FALSE(user.Sees("introduce"));
}

}  // namespace
}  // namespace vantoro
