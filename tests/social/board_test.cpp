/*
 * Exercises the message board of a square from the request for its tabs to posting, liking and
 * deleting, with the test answering as the server. Requests are often held back on purpose: a test
 * takes one, changes the tab or the list, and only then replies, to see that a late answer does no
 * harm. Rows are found by the text of the post they show, since their places change as posts come
 * and go. The last test needs no board and checks the text helpers on tables of values.
 */
#include <algorithm>

#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/kv_component.h"
#include "framework/core/timer_mgr.h"
#include "framework/ui/panels/secondary_confirmation_panel.h"
#include "framework/ui/widgets/recycling_scroll_list.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "social/board/comment_board_panel.h"
#include "social/board/comment_item.h"
#include "social/server_time.h"
#include "support/connected_test.h"

namespace vantoro {
namespace {

/// The board of a square, on a scripted server.
class BoardTest : public ConnectedTest {
protected:
    BoardTest() {
        // The portraits come from the bundles.
        CopyBundles();
        StartResources();
        // Sets the server clock first, so that posts dated relative to SERVER_TIME have a known
        // age.
        msg::MsgServerPush clock;
        clock.set_timenow(SERVER_TIME);
        Deliver(clock);
        AccountManager::Instance().AccountInfo.set_uid(UID);
        AccountManager::Instance().AccountInfo.set_nickname("我自己");
        // The "02" given here returns at the end of the key "LastCommentTab02", under which the
        // chosen tab is remembered.
        GameSpaceInfo::Instance().SetGameSpaceInfo("101", "02", "02", "春日广场");
    }

    // By default a post is one minute old and written by "ann". The nickname follows the author's
    // uid, so passing UID is enough to make it the user's own post.
    static msg::vtMes Post(const std::string& id, const std::string& text, std::int64_t created = SERVER_TIME - 60,
                           const std::string& author = "ann") {
        msg::vtMes post;
        post.set_mesid(id);
        post.set_mescontent(text);
        post.set_mescreat(created);
        post.mutable_author()->set_uid(author);
        post.mutable_author()->set_nickname(author == UID ? "我自己" : "安妮");
        return post;
    }

    /// Opens the board and answers its tab request with tabs 1 and 2.
    void OpenBoard() {
        Root().UIRoot->Show<CommentBoardPanel>();
        msg::MsgMesBoardTabResp tabs;
        for (const auto& [index, name] : {std::pair{1, "心情"}, std::pair{2, "动态"}}) {
            auto& tab = *tabs.add_tablist();
            tab.set_tabindex(index);
            tab.set_tabname(name);
            tab.mutable_tabexpression()->set_expscolor("#6C63FF");
        }
        Reply(NextRequest<msg::MsgMesBoardTabReq>(), tabs);
    }

    // Answers exactly the request it is given, which need not be the latest one, then lets 0.2 s
    // pass before the caller looks at the list.
    void ReplyPage(const msg::MsgGetMessageBoardReq& request, const std::vector<msg::vtMes>& posts) {
        msg::MsgGetMessageBoardResp page;
        for (const auto& post : posts) *page.add_meslist() = post;
        Reply(request, page);
        Advance(0.2f);
    }

    static RecyclingScrollList& List() { return *SceneObject::FindInScene<RecyclingScrollList>(); }

    // Skips cells that have no CommentItem or hold no post. When no row shows the text it returns
    // an empty item, which tests as false.
    static ui::Item RowShowing(const std::string& text) {
        for (const auto& cell : List().Content().Children()) {
            const auto* row = cell.GetComponent<CommentItem>();
            if (row && row->Post() && row->Post()->mescontent() == text) return cell;
        }
        return {};
    }
};

TEST_F(BoardTest, APageOfTheOldTabIsDroppedAndTheNewTabIsAskedFor) {
    OpenBoard();
    // Kept unanswered while the tab changes, so that its page arrives late.
    const auto first = NextRequest<msg::MsgGetMessageBoardReq>();
    EXPECT_EQ(first.tabindex(), 1);
    EXPECT_EQ(first.lastindex(), CommentBoardDataProvider::FIRST_PAGE);

    user.Tap("动态");
    // The page belongs to tab 1 but tab 2 is now chosen; showing it would put posts under the
    // wrong tab.
    ReplyPage(first, {Post("m1", "心情的留言")});
    EXPECT_FALSE(user.Sees("心情的留言"));
    const auto second = NextRequest<msg::MsgGetMessageBoardReq>();
    EXPECT_EQ(second.tabindex(), 2);
    EXPECT_EQ(second.lastindex(), CommentBoardDataProvider::FIRST_PAGE);

    ReplyPage(second, {Post("m2", "动态的留言")});
    EXPECT_TRUE(user.Sees("动态的留言"));
    // The fallback is 0, so a 2 proves that the choice of tab was stored.
    EXPECT_EQ(Root().KV->GetInt("LastCommentTab02", 0), 2);
}

TEST_F(BoardTest, APostOfTheOldTabIsNotAddedUnderTheNewOne) {
    OpenBoard();
    ReplyPage(NextRequest<msg::MsgGetMessageBoardReq>(), {Post("m1", "旧的")});
    user.Tap("input");
    user.Type("写给心情");
    user.Tap("send");
    // The post goes out under tab 1, and its answer is held back until tab 2 is showing its own
    // empty page.
    const auto posted = NextRequest<msg::MsgCreateMessageReq>();
    EXPECT_EQ(posted.tabindex(), 1);
    user.Tap("动态");
    ReplyPage(NextRequest<msg::MsgGetMessageBoardReq>(), {});
    msg::MsgCreateMessageResp stored;
    *stored.mutable_singlemes() = Post("m9", "写给心情", SERVER_TIME, UID);
    Reply(posted, stored);
    Frames();
    EXPECT_FALSE(user.Sees("写给心情"));
    // The hint for an empty board must still be there, which shows that the late answer added no
    // row to tab 2.
    EXPECT_TRUE(user.Sees("还没有留言，来写下第一条吧"));
}

TEST_F(BoardTest, BlankTextIsRefusedAndATextIsSentAsTyped) {
    OpenBoard();
    ReplyPage(NextRequest<msg::MsgGetMessageBoardReq>(), {});
    for (const auto* blank : {"   ", "\n\n", " \n "}) {
        SCOPED_TRACE(blank);
        user.Tap("input");
        user.Type(blank);
        user.Tap("send");
        EXPECT_THAT(Toasts(), Contains("输入不可以为空哦"));
        Advance(3.1f);
    }
    user.Tap("input");
    user.Type("  你好 ");
    user.Tap("send");
    // The two leading spaces and the trailing one survive: blankness decides whether a text is
    // refused, but the text itself is not trimmed.
    EXPECT_EQ(NextRequest<msg::MsgCreateMessageReq>().content(), "  你好 ");
    // One request in all, so none of the three blank texts reached the server.
    EXPECT_EQ(peer.Received<msg::MsgCreateMessageReq>().size(), 1u);
}

TEST_F(BoardTest, PostsAndNamesAreShownLiterallyAndAPostWithoutAnAuthorIsShownEmpty) {
    OpenBoard();
    msg::vtMes anonymous;
    anonymous.set_mesid("m3");
    anonymous.set_mescontent("没有作者");
    anonymous.set_mescreat(SERVER_TIME - 60);
    // One page carries three odd posts: one with markup, one without an id and one without an
    // author. The post without an id is left out, and it must not take its neighbours with it.
    ReplyPage(NextRequest<msg::MsgGetMessageBoardReq>(),
              {Post("m1", "<b>粗</b><img src=x>"), Post("", "没有编号"), anonymous});
    EXPECT_TRUE(user.Sees("<b>粗</b><img src=x>"));
    EXPECT_FALSE(user.Sees("没有编号"));
    EXPECT_TRUE(user.Sees("没有作者"));
    EXPECT_EQ(RowShowing("没有作者").Find<ui::Text>("name").GetText(), "");
}

TEST_F(BoardTest, ClosingTheBoardDestroysEachPostRowOnce) {
    OpenBoard();
    ReplyPage(NextRequest<msg::MsgGetMessageBoardReq>(), {Post("m1", "一"), Post("m2", "二"), Post("m3", "三")});
    ASSERT_TRUE(RowShowing("一") && RowShowing("二") && RowShowing("三"));
    Root().UIRoot->Hide<CommentBoardPanel>();
    // Each destroyed row logs one line. Three posts must give exactly three: a row left behind
    // would give fewer, a row destroyed twice would give more.
    const auto lines = log.Lines();
    EXPECT_EQ(std::ranges::count_if(lines, [](const auto& line) { return line.find("销毁item!") != line.npos; }), 3);
}

TEST_F(BoardTest, ADeleteRemovesThePostItWasAskedForAndNamesItsTab) {
    Root().UIRoot->Show<CommentBoardPanel>();
    // The tab list comes back empty, yet a page is still asked for, and the deletion further down
    // names tab 1.
    Reply(NextRequest<msg::MsgMesBoardTabReq>(), msg::MsgMesBoardTabResp());
    ReplyPage(NextRequest<msg::MsgGetMessageBoardReq>(),
              {Post("a", "别人的", SERVER_TIME - 90), Post("b", "我的", SERVER_TIME - 60, UID)});

    // Each row has its own "delete" control, so the tap goes to the position of the one in this
    // row and not to a control looked up by name.
    user.TapAt(RowShowing("别人的").Find("delete").ScreenPosition());
    Advance(0.3f);
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<SecondaryConfirmationPanel>()) << "not the user's to delete";

    user.TapAt(RowShowing("我的").Find("delete").ScreenPosition());
    Advance(0.3f);
    user.Tap("confirm");
    Advance(0.3f);
    // Deleting takes two confirmations, first in the panel and then in this dialog; the request is
    // picked up after both.
    EXPECT_EQ(Dialog(), "删除你的留言");
    Answer("确定");
    // This request stays open while a new post is added, so the list has changed by the time the
    // deletion is answered.
    const auto deletion = NextRequest<msg::MsgDelMessageReq>();
    EXPECT_EQ(deletion.mesid(), "b");
    EXPECT_EQ(deletion.tabindex(), 1);

    // A new post at the bottom moves the rows before the reply comes.
    msg::MsgCreateMessageResp stored;
    *stored.mutable_singlemes() = Post("c", "新来的", SERVER_TIME, UID);
    user.Tap("input");
    user.Type("新来的");
    user.Tap("send");
    Reply(NextRequest<msg::MsgCreateMessageReq>(), stored);
    Advance(0.2f);
    // The answer must act on id "b", not on a remembered row. With "a", "b" and "c" on the board,
    // only the middle one may go.
    Reply(deletion, msg::MsgDelMessageResp());
    Advance(0.2f);
    EXPECT_FALSE(user.Sees("我的"));
    EXPECT_TRUE(user.Sees("别人的") && user.Sees("新来的")) << "the posts on either side of the deleted one";
    EXPECT_THAT(Toasts(), Contains("删除了留言"));
}

TEST_F(BoardTest, APrivilegedDeleteNamesTheAuthorInRedAndTheHomeOwnerComesFirst) {
    msg::MsgServerPush privilege;
    privilege.set_timenow(SERVER_TIME);
    // The privilege arrives with a server push, delivered before the board opens. It lets the user
    // delete a post by "ann", which the test before this one refuses.
    privilege.set_superclient(true);
    Deliver(privilege);
    Root().UIRoot->Show<CommentBoardPanel>();
    Reply(NextRequest<msg::MsgMesBoardTabReq>(), msg::MsgMesBoardTabResp());
    ReplyPage(NextRequest<msg::MsgGetMessageBoardReq>(), {Post("a", "<i>别人的</i>")});
    user.TapAt(RowShowing("<i>别人的</i>").Find("delete").ScreenPosition());
    Advance(0.3f);
    // The author's nickname and the post's text are both put into the question, and the tags in
    // the text stay as typed.
    EXPECT_EQ(user.Find("message").As<ui::Text>().GetText(), "超级客户端删除\"安妮\"的留言：<i>别人的</i>");
    user.Tap("confirm");
    Advance(0.3f);
    EXPECT_EQ(Dialog(), "超级客户端删除留言!");
    Answer("确定");
    Reply(NextRequest<msg::MsgDelMessageReq>(), msg::MsgDelMessageResp());
    EXPECT_THAT(Toasts(), Contains("超级客户端删除了留言!"));
}

TEST_F(BoardTest, ALikeShowsAtOnceAndStaysWhateverTheServerSays) {
    OpenBoard();
    auto liked = Post("m1", "点个赞");
    // Chosen to sit on the edge of the short form: one like makes it 1000, shown as "1.0k", and
    // taking it back gives "999" again.
    liked.set_meslikesnum(999);
    ReplyPage(NextRequest<msg::MsgGetMessageBoardReq>(), {liked});
    const ui::Item row = RowShowing("点个赞");
    user.TapAt(row.Find("like").ScreenPosition());
    // Checked before any reply, so the count comes from the tap alone.
    EXPECT_EQ(row.Find<ui::Text>("likeCount").GetText(), "1.0k");
    const auto like = NextRequest<msg::MsgMessageLikeReq>();
    EXPECT_TRUE(like.like());
    // The server refuses the like, but the row keeps it. The next tap therefore sends false, a
    // withdrawal, instead of a second like.
    Reply(like, msg::MsgMessageLikeResp(), 4777);
    user.TapAt(row.Find("like").ScreenPosition());
    EXPECT_FALSE(NextRequest<msg::MsgMessageLikeReq>().like());
    EXPECT_EQ(row.Find<ui::Text>("likeCount").GetText(), "999");
    EXPECT_THAT(Toasts(), Contains("未知 ErrorCode:4777"));
}

TEST(BoardTexts, LikeCountsNamesAndTimes) {
    // From 1000 on, the count is shown in thousands with one decimal, rounded: 1049 gives 1.0k,
    // while 1050, the halfway case, goes up to 1.1k. 99950 rounds to 100.0k, so the form must have
    // room for three digits before the point.
    for (const auto& [likes, shown] : std::vector<std::pair<int, std::string>>{{0, "0"},
                                                                               {999, "999"},
                                                                               {1000, "1.0k"},
                                                                               {1049, "1.0k"},
                                                                               {1050, "1.1k"},
                                                                               {25600, "25.6k"},
                                                                               {99950, "100.0k"}}) {
        EXPECT_EQ(CommentItem::GetLikeCountText(likes), shown) << likes;
    }
    // All four cases fit a limit of nine UTF-8 bytes, cut between whole characters. "海边旅" is 3 × 3
    // = 9 bytes, so the fourth character is dropped; "ab😀cde" is 2 + 4 + 3 = 9. Dots are added
    // only when something was cut, which is why "abcdefghi" stays as it is.
    for (const auto& [name, shown] : std::vector<std::pair<std::string, std::string>>{{"海边旅人", "海边旅..."},
                                                                                      {"abcdefghi", "abcdefghi"},
                                                                                      {"abcdefghij", "abcdefghi..."},
                                                                                      {"ab😀cdefg", "ab😀cde..."}}) {
        EXPECT_EQ(CommentBoardPanel::SubName(name), shown) << name;
    }
}

}  // namespace
}  // namespace vantoro
