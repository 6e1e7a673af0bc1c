/*
 * Follows one signed-in user through a home, a square and a coffee shop, and uses the message
 * board on the way: paging back through old posts, writing, liking and deleting one, and receiving
 * a notice. The helpers travel between spaces, open and close the board, and find rows by their
 * post or index. The steps form one chain, each starting from the screen and space the one before
 * left behind. Errors in the log are taken and checked at each arrival, so an unexpected one fails
 * there.
 */
#include "framework/ui/widgets/recycling_scroll_list.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "session/account/account_manager.h"
#include "session/launch/scene_state_tool.h"
#include "social/board/comment_item.h"
#include "social/notices/notice_panel.h"
#include "support/client_test.h"
#include "support/travel.h"

namespace vantoro {
namespace {

constexpr char MY_POST[] = "大家好，我在广场留言啦😀";

/// A signed-in user in a real window on a sandbox of its own: the HUD of each space, the board and a notice.
class BoardJourney : public ClientTest {
protected:
    BoardJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        const auto welcomed = ShakeHands(server, WALKER, scope);
        // The name and model are set after the server's welcome; the board's title and the author
        // of the new post are checked against this name.
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        auto& account = AccountManager::Instance().AccountInfo;
        account.set_nickname("海边的旅人");
        account.set_model(103);
    }

    void Arrive(const std::string& space) {
        ASSERT_TRUE(AwaitArrival(space)) << GameSpaceInfo::Instance().GetCurrentSceneCode();
        Advance(0.5f);
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }

    // The three ids are joined with dashes in the code to wait for: 101, 02 and 02 arrive as
    // 101-02-02.
    void Go(const std::string& colmar, const std::string& town, const std::string& space) {
        Root().Event->FireNow(GoToSpaceCommand{.colmarID = colmar, .townId = town, .spaceId = space});
    }

    // May be called only while a list is in the scene, as the result of the search is
    // dereferenced.
    static RecyclingScrollList& List() { return *SceneObject::FindInScene<RecyclingScrollList>(); }

    /// The row that shows the post; absent when it is out of view.
    static ui::Item RowOf(const BoardPost& post) {
        // Compares posts and not indices, since a page that comes in above shifts the index of
        // each row below it. Inactive cells are passed over.
        for (const auto& cell : List().Content().Children()) {
            const auto* row = cell.GetComponent<CommentItem>();
            if (row && row->Post() == post && cell.IsActive()) return cell;
        }
        return {};
    }

    // Gives null when no active row shows that index, so callers check the result before using it.
    static BoardPost PostAt(int index) {
        for (const auto& cell : List().Content().Children()) {
            const auto* row = cell.GetComponent<CommentItem>();
            if (row && row->Index == index && cell.IsActive()) return row->Post();
        }
        return nullptr;
    }

    void OpenBoard() {
        user.Tap("noticeBut");
        // Waits for a first post, so this cannot open a board that has none.
        ASSERT_TRUE(AdvanceUntil([] { return List().TotalCount() > 0; }));
        Advance(0.5f);
    }

    void CloseBoard() {
        user.Tap("close");
        Advance(0.3f);
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox"}};
    Scope scope;
};

TEST_F(BoardJourney, TheHudOfEachSpaceOpensItsBoardWhereAUserPagesPostsLikesAndDeletes) {
    SceneStateTool::MsgEnterScenceReq("201-01-walker");
    Arrive("201-01-walker");
    EXPECT_TRUE(user.Sees("noticeBut"));
    EXPECT_FALSE(user.Sees("MapBut"));
    Screenshot("hud_home");

    OpenBoard();
    // Each of these characters takes three bytes in UTF-8, so nine bytes keep the first three.
    EXPECT_TRUE(user.Sees("海边的...的小屋")) << "the title of the own home, with the name cut to 9 bytes";
    EXPECT_FALSE(user.Sees("心情")) << "a home's board has no tabs";
    Screenshot("board_home");
    CloseBoard();

    Go("101", "02", "02");
    Arrive("101-02-02");
    EXPECT_TRUE(user.Sees("MapBut"));
    Screenshot("hud_square");

    OpenBoard();
    EXPECT_TRUE(user.Sees("心情") && user.Sees("吐槽"));
    Screenshot("board_square");

    // Page by page to the top: the rows in view stay where they were as each older page comes in above them.
    const Vec2 middle = user.CentreOf("list");
    for (int page = 0; page < 10 && !user.Sees("- 到顶了 -"); ++page) {
        // Counted before the drag, because the drag itself can ask for the next page.
        const int before = List().TotalCount();
        user.Drag(middle, {0, -900});
        const BoardPost watched = PostAt(List().FirstShown() + 1);
        ASSERT_TRUE(watched);
        const float place = RowOf(watched).ScreenPosition().y;
        // Without game time, so that nothing but the new page can move the rows.
        if (!WaitFor([&] { return List().TotalCount() > before; })) break;
        Frames();
        // The watched row may have left the view, and then there is no place to compare.
        if (const ui::Item row = RowOf(watched)) EXPECT_NEAR(row.ScreenPosition().y, place, 1) << "page " << page;
    }
    // Each entry into the top zone asks for one page, so a user who is still in it scrolls out and back.
    for (int turn = 0; turn < 20 && !user.Sees("- 到顶了 -"); ++turn) {
        // Position 0 is the top and 0.3 is taken as clear of its zone. The bounds on the drags end
        // the loops if the list does not move.
        for (int away = 0; away < 10 && List().NormalizedPosition() <= 0.3f; ++away) user.Drag(middle, {0, 900});
        for (int back = 0; back < 10 && List().NormalizedPosition() > 0; ++back) user.Drag(middle, {0, -900});
        Advance(0.5f);
    }
    EXPECT_TRUE(user.Sees("- 到顶了 -"));
    EXPECT_GE(List().TotalCount(), 46) << "every seeded post of the tab";
    Screenshot("board_top");
    Advance(0.5f);  // the list comes to rest before the user looks down to write

    user.Tap("input");
    user.Type(MY_POST);
    user.Tap("send");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees(MY_POST); }));
    EXPECT_THAT(Toasts(), Contains("留言了哦"));
    // A new post goes to the foot of the list, so it has the last index.
    const BoardPost mine = PostAt(List().TotalCount() - 1);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->author().nickname(), "海边的旅人");

    const ui::Item row = RowOf(mine);
    // Tapped by position, since other rows have a like button of the same name.
    user.TapAt(row.Find("like").ScreenPosition());
    EXPECT_EQ(row.Find<ui::Text>("likeCount").GetText(), "1");
    Advance(0.3f);
    Screenshot("board_posted");

    user.TapAt(row.Find("delete").ScreenPosition());
    Advance(0.3f);
    EXPECT_TRUE(user.Sees("你的留言：" + std::string(MY_POST)));
    Screenshot("board_delete_sheet");
    // Deleting asks twice: first on the sheet that quotes the post, then in a dialog.
    user.Tap("confirm");
    Advance(0.3f);
    EXPECT_EQ(Dialog(), "删除你的留言");
    Answer("确定");
    ASSERT_TRUE(AdvanceUntil([this] { return !user.Sees(MY_POST); }));
    EXPECT_THAT(Toasts(), Contains("删除了留言"));
    Advance(0.3f);
    Screenshot("board_deleted");

    user.Tap("吐槽");
    // The other tab has no posts, so its hint is awaited instead of a row.
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("还没有留言，来写下第一条吧"); }));
    Screenshot("board_empty_tab");
    CloseBoard();

    server.SendNotice({"欢迎来到春日广场，今晚八点湖边有烟花表演！", sandbox::Notice::Form::Marquee, 60});
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("欢迎来到春日广场，今晚八点湖边有烟花表演！"); }));
    // The notice leaves errors with this text in the log. Taking them here also keeps them from
    // the check at the next arrival, which allows only unknown behaviours.
    for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("收到:"));
    Advance(3);
    Screenshot("hud_marquee");

    Go("101", "03", "03");
    Arrive("101-03-03");
    EXPECT_TRUE(user.Sees("noticeBut"));
    Screenshot("hud_coffee_shop");
}

}  // namespace
}  // namespace vantoro
