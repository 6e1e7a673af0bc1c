/*
 * Plays the server's part for the star screens: a test opens a panel, takes the request it sent,
 * answers it with built messages and checks texts, buttons and toasts. In StarsTest the requests
 * form a chain, from the star list to the reservation states, then per tapped star the show
 * details, the follow check and the feed, so the helpers have to be called in that order.
 * ApplyStarTest sends the application form to a local web server and inspects what arrived there.
 * Star, Show and Post build the data, with times counted from SERVER_TIME.
 */
#include "engine/io/http.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/kv_component.h"
#include "framework/core/settings.h"
#include "framework/core/timer_mgr.h"
#include "framework/ui/panels/secondary_confirmation_panel.h"
#include "framework/ui/widgets/recycling_scroll_list.h"
#include "framework/ui/widgets/super_input_field.h"
#include "session/account/account_manager.h"
#include "social/server_time.h"
#include "social/stars/celebrity_apply_star_panel.h"
#include "social/stars/celebrity_dynamic_item.h"
#include "social/stars/celebrity_info_panel.h"
#include "social/stars/celebrity_item.h"
#include "social/stars/celebrity_panel.h"
#include "social/stars/celebrity_reserve_item.h"
#include "support/connected_test.h"
#include "support/web_server.h"

namespace vantoro {
namespace {

// Builds a star with 10 followers, the starting point of the counts 10 and 11 checked later. An
// empty place leaves the location unset, and the row then hides its place.
msg::StarDSV Star(const std::string& uid, const std::string& nickname, const std::string& place = "") {
    msg::StarDSV star;
    star.set_uid(uid);
    star.mutable_base()->set_uid(uid);
    star.mutable_base()->set_nickname(nickname);
    star.mutable_base()->set_model(102);
    star.set_follownums(10);
    star.set_fbio(nickname + "的一句话");
    if (!place.empty()) {
        star.mutable_location()->set_sceneid("101-03-03");
        star.mutable_location()->mutable_spd()->set_spaceid("101-03-03");
        star.mutable_location()->mutable_spd()->set_spacename(place);
    }
    return star;
}

// Starts 4 hours and ends 5.5 hours after SERVER_TIME. As that is 16:00 at UTC+8, the card has to
// read 20:00-21:30.
msg::showDetail Show(const std::string& id, const std::string& name, std::int64_t remain) {
    msg::showDetail show;
    show.set_showid(id);
    show.set_showname(name);
    show.set_showstart(SERVER_TIME + 4 * 3600);
    show.set_showend(SERVER_TIME + 5 * 3600 + 1800);
    show.set_ticketremain(remain);
    return show;
}

// Values are set as given, even an empty id, which the paging test uses for a post the feed has to
// drop.
msg::vtMes Post(const std::string& id, const std::string& text, std::int64_t created, const std::string& author) {
    msg::vtMes post;
    post.set_mesid(id);
    post.set_mescontent(text);
    post.set_mescreat(created);
    post.mutable_author()->set_uid(author);
    return post;
}

/// The star screens of a signed-in user on a scripted server.
class StarsTest : public ConnectedTest {
protected:
    // The clock push comes before any panel opens, so that times such as "昨天" are judged against
    // SERVER_TIME. The account's uid is what makes a star with the same uid the user's own
    // profile.
    StarsTest() {
        CopyBundles();
        StartResources();
        msg::MsgServerPush clock;
        clock.set_timenow(SERVER_TIME);
        Deliver(clock);
        AccountManager::Instance().AccountInfo.set_uid(UID);
        AccountManager::Instance().AccountInfo.set_nickname("我自己");
    }

    /// Opens the list and answers it with these stars and reservations.
    void OpenList(const std::vector<msg::StarDSV>& stars, const std::map<std::string, int>& reserved) {
        Root().UIRoot->Show<CelebrityPanel>();
        msg::MsgGetStarsListResp list;
        for (const auto& star : stars) *list.add_allstars() = star;
        // The list has to be answered first, since the request for reservations is sent only after
        // a list that succeeded.
        Reply(NextRequest<msg::MsgGetStarsListReq>(), list);
        msg::MsgReserveShowResp states;
        for (const auto& [uid, state] : reserved) (*states.mutable_reserved())[uid] = state;
        Reply(NextRequest<msg::MsgReserveShowReq>(), states);
        Advance(0.2f);
    }

    /// Taps the star's row and answers with the show, or with none.
    void OpenProfile(const std::string& nickname, const std::optional<msg::showDetail>& show) {
        user.Tap(nickname);
        msg::MsgGetShowDetailsResp details;
        if (show) *details.mutable_showsv() = *show;
        Reply(NextRequest<msg::MsgGetShowDetailsReq>(), details);
        Advance(0.3f);
    }

    void AnswerFollowCheck(bool follows) {
        msg::MsgCheckFollowResp check;
        check.set_follow(follows);
        Reply(NextRequest<msg::MsgCheckFollowReq>(), check);
    }

    void ReplyFeed(const std::vector<msg::vtMes>& posts) {
        ReplyFeed(NextRequest<msg::MsgGetStarFeelingListReq>(), posts);
    }
    // Takes a request that the test has already fetched, so that its fields can be checked before
    // it is answered.
    void ReplyFeed(const msg::MsgGetStarFeelingListReq& request, const std::vector<msg::vtMes>& posts) {
        msg::MsgGetStarFeelingListResp page;
        for (const auto& post : posts) *page.add_feelinglist() = post;
        Reply(request, page);
        Advance(0.2f);
    }

    // Dereferences what it finds, so a profile has to be in the scene.
    static RecyclingScrollList& Feed() {
        return *SceneObject::FindInScene<CelebrityInfoPanel>()->Root().Find("feed").GetComponent<RecyclingScrollList>();
    }

    // Looks through the cells of the list for the active one that holds this star. Cells are
    // reused, so an inactive one may still hold an earlier star and must not match. Gives an empty
    // item when no cell fits.
    static ui::Item StarRow(const std::string& uid) {
        auto& list =
            *SceneObject::FindInScene<CelebrityPanel>()->Root().Find("list").GetComponent<RecyclingScrollList>();
        for (const auto& cell : list.Content().Children()) {
            const auto* row = cell.GetComponent<CelebrityItem>();
            if (row && row->Star() && row->Star()->uid() == uid && cell.IsActive()) return cell;
        }
        return {};
    }

    // Compares the text as the server sent it, not as the row displays it. Like StarRow, it finds
    // only posts that have an active cell at the moment.
    static ui::Item PostRow(const std::string& text) {
        for (const auto& cell : Feed().Content().Children()) {
            const auto* row = cell.GetComponent<CelebrityDynamicItem>();
            if (row && row->Post() && row->Post()->mescontent() == text && cell.IsActive()) return cell;
        }
        return {};
    }

    static bool IsOpen() { return Vantoro::Init().UIRoot->GetTargetPanelIsOpen<CelebrityInfoPanel>(); }
};

TEST_F(StarsTest, TheListCountsItsStarsAndTagsTheirShowsByTheReservationsItWasGiven) {
    OpenList({Star("a", "团子", "咖啡馆"), Star("b", "星河"), Star("c", "小鹿"), Star("d", "松鼠")},
             {{"a", 2}, {"b", 1}, {"c", 3}});
    EXPECT_THAT(peer.Received<msg::MsgReserveShowReq>().at(0).starids(), ElementsAre("a", "b", "c", "d"));
    // Reports "none" for a hidden tag, so that a label left in it cannot pass for a shown one.
    const auto tagOf = [](const std::string& uid) {
        const ui::Item tag = StarRow(uid).Find("reserveTag");
        return tag.IsActive() ? tag.Find<ui::Text>("reserveTagText").GetText() : std::string("none");
    };
    EXPECT_EQ(tagOf("a"), "已预订");
    EXPECT_EQ(tagOf("b"), "预订中");
    EXPECT_EQ(tagOf("c"), "none") << "a state other than 1 and 2";
    EXPECT_EQ(tagOf("d"), "none") << "no entry";
    EXPECT_TRUE(StarRow("a").Find("place").IsActive());
    EXPECT_FALSE(StarRow("b").Find("place").IsActive()) << "a star with no place";
    EXPECT_TRUE(user.Sees("团子的一句话"));

    EXPECT_TRUE(user.Sees("- 朔汀星球已有 4 颗小星星 -"));
}

TEST_F(StarsTest, AnEmptyListStillAsksForReservationsAndARefusedListAsksNothingMore) {
    OpenList({}, {});
    // The request goes out even with no ids.
    EXPECT_THAT(peer.Received<msg::MsgReserveShowReq>().at(0).starids(), IsEmpty());
    Root().UIRoot->Hide<CelebrityPanel>();
    Frames();
    Root().UIRoot->Show<CelebrityPanel>();
    Reply(NextRequest<msg::MsgGetStarsListReq>(), msg::MsgGetStarsListResp(), 4777);
    Advance(0.2f);
    EXPECT_THAT(Toasts(), Contains("未知 ErrorCode:4777"));
    // Received keeps the requests of the whole test, so the single one is that of the first
    // opening.
    EXPECT_EQ(peer.Received<msg::MsgReserveShowReq>().size(), 1u);
}

TEST_F(StarsTest, EachShowReplyOpensTheProfileOfTheStarItWasAskedFor) {
    OpenList({Star("a", "团子"), Star("b", "星河")}, {{"a", 1}});
    // Both taps come before any answer, which leaves two requests open at once. Each reply is tied
    // to its own request, so the order of answers is the test's choice.
    user.Tap("团子");
    user.Tap("星河");
    const auto first = NextRequest<msg::MsgGetShowDetailsReq>();
    const auto second = NextRequest<msg::MsgGetShowDetailsReq>();
    EXPECT_EQ(first.starid(), "a");
    EXPECT_EQ(second.starid(), "b");
    msg::MsgGetShowDetailsResp details;
    *details.mutable_showsv() = Show("s1", "团子的民谣夜", 5);
    Reply(first, details);
    Advance(0.3f);
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(user.Sees("团子的民谣夜"));
    EXPECT_TRUE(user.Sees("预订"));
    EXPECT_FALSE(user.Sees("list")) << "the list hides behind the profile";
    EXPECT_EQ(NextRequest<msg::MsgCheckFollowReq>().starid(), "a");
    // FIRST_PAGE stands in for a post's time while the profile has no posts to page back from.
    EXPECT_EQ(NextRequest<msg::MsgGetStarFeelingListReq>().lastindex(), CelebrityInfoPanel::FIRST_PAGE);

    // The second star's reply comes while the first profile is open, and leaves it as it is.
    Reply(second, msg::MsgGetShowDetailsResp());
    Advance(0.3f);
    // Takes the errors that the late reply may have logged, without expecting any in particular.
    log.TakeErrors();
    EXPECT_TRUE(user.Sees("团子的民谣夜"));
    user.Tap("close");
    Advance(0.3f);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(user.Sees("list"));
}

TEST_F(StarsTest, AFollowChangesTheButtonsAndTheCountAndARefusalLeavesThemUsable) {
    OpenList({Star("a", "团子")}, {});
    OpenProfile("团子", std::nullopt);
    EXPECT_FALSE(user.Sees("reserve")) << "no show, no ticket card";
    AnswerFollowCheck(false);
    ReplyFeed({});
    EXPECT_TRUE(user.Sees("还没有动态"));
    EXPECT_TRUE(user.Sees("10 人关注"));

    // While the request is open the button is disabled, which keeps a second tap from sending
    // another. A refusal enables it again and logs the code; the count stays at 10.
    user.Tap("attention");
    const auto refused = NextRequest<msg::MsgFollowStarReq>();
    EXPECT_TRUE(refused.follow());
    EXPECT_EQ(refused.starid(), "a");
    EXPECT_FALSE(user.Find("attention").As<ui::Button>().IsInteractable());
    Reply(refused, msg::MsgFollowStarResp(), 4777);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("StarFollowResp:4777")));
    EXPECT_TRUE(user.Find("attention").As<ui::Button>().IsInteractable());

    user.Tap("attention");
    // Only the successful reply swaps the buttons and moves the count from 10 to 11.
    Reply(NextRequest<msg::MsgFollowStarReq>(), msg::MsgFollowStarResp());
    Frames();
    EXPECT_TRUE(user.Sees("hasAttention"));
    EXPECT_FALSE(user.Sees("attention"));
    EXPECT_TRUE(user.Sees("11 人关注"));
    EXPECT_THAT(Toasts(), Contains("Ta 上线会通知你哦"));

    // Unfollowing asks first, and the request follows the confirmation. Its reply brings the count
    // from 11 back to 10.
    user.Tap("hasAttention");
    Advance(0.3f);
    EXPECT_EQ(Dialog(), "确定取消关注吗？");
    Answer("确定");
    const auto unfollow = NextRequest<msg::MsgFollowStarReq>();
    EXPECT_FALSE(unfollow.follow());
    Reply(unfollow, msg::MsgFollowStarResp());
    Frames();
    EXPECT_TRUE(user.Sees("attention"));
    EXPECT_TRUE(user.Sees("10 人关注"));
    EXPECT_THAT(Toasts(), Contains("已取消关注"));

    // Closed within the second after a follow, the profile asks nothing about push notices. The list's record keeps
    // the count for the next opening, where a follow asks a second later.
    user.Tap("attention");
    Reply(NextRequest<msg::MsgFollowStarReq>(), msg::MsgFollowStarResp());
    user.Tap("close");
    // Longer than the one second after which an open profile would ask.
    Advance(1.5f);
    EXPECT_FALSE(log.Has("推送权限"));
    OpenProfile("团子", std::nullopt);
    EXPECT_TRUE(user.Sees("11 人关注"));
    // Answers false despite the follow above, so that the follow button shows and can be tapped
    // again.
    AnswerFollowCheck(false);
    user.Tap("attention");
    Reply(NextRequest<msg::MsgFollowStarReq>(), msg::MsgFollowStarResp());
    // Half a second is too soon; with the 0.7 that follow, 1.2 seconds have passed and the
    // question is due.
    Advance(0.5f);
    EXPECT_FALSE(log.Has("推送权限"));
    Advance(0.7f);
    EXPECT_TRUE(log.Has("推送权限"));
}

TEST_F(StarsTest, TheOwnProfileHidesTheFollowButtonsWhateverItsHeaderAndDeletesEachPostItWasAskedFor) {
    // One line with a short name and no place; two lines with a long name and a place.
    for (const auto& [name, place, height] : std::vector<std::tuple<std::string, std::string, float>>{
             {"我自己", "", 266}, {"我自己的名字也不短", "一个名字很长的咖啡馆分店", 335}}) {
        SCOPED_TRACE(name);
        // Clears the panels of the round before, so that each header is laid out from a new
        // opening.
        Root().UIRoot->ResetUI();
        Frames();
        OpenList({Star(UID, name, place)}, {});
        OpenProfile(name, std::nullopt);
        // The answer "not following" would show the follow button on another star's profile; on
        // the own one both buttons stay hidden.
        AnswerFollowCheck(false);
        ReplyFeed({Post("p1", "第一条", SERVER_TIME - 7200, UID), Post("p2", "第二条", SERVER_TIME - 3600, UID),
                   Post("p3", "第三条", SERVER_TIME - 1800, UID)});
        EXPECT_FALSE(user.Sees("attention"));
        EXPECT_FALSE(user.Sees("hasAttention"));
        EXPECT_TRUE(user.Sees("inputBar"));
        // The title's background grows with its content: 266 for one line, 335 for two.
        EXPECT_EQ(user.Find("titleBg").Size().y, height);
    }

    // Works on the profile that the last round left open. Both deletes are sent before either is
    // answered.
    for (const auto* text : {"第一条", "第二条"}) {
        user.Tap(text);
        Advance(0.3f);
        user.Tap("confirm");
        Advance(0.3f);
        EXPECT_EQ(Dialog(), "删除你的留言");
        Answer("确定");
        Advance(0.2f);  // sooner, where the dialog's button was, it would be the second tap of a double tap
    }
    const auto first = NextRequest<msg::MsgDelStarFeelingReq>();
    const auto second = NextRequest<msg::MsgDelStarFeelingReq>();
    EXPECT_EQ(first.mid(), "p1");
    EXPECT_EQ(second.mid(), "p2");
    EXPECT_EQ(first.req().uid(), UID);
    // Answered in reverse order, so removing the post at the front or the one asked for first
    // would take the wrong one.
    Reply(second, msg::MsgDelStarFeelingResp());
    Frames();
    EXPECT_FALSE(user.Sees("第二条"));
    EXPECT_TRUE(user.Sees("第一条")) << "the reply of the second delete takes the second post";
    EXPECT_TRUE(user.Sees("第三条")) << "and the post after it moves up";
    // A refused delete logs its code and keeps the post.
    Reply(first, msg::MsgDelStarFeelingResp(), 4777);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("StarFeelingDelResp:4777")));
    EXPECT_TRUE(user.Sees("第一条"));

    user.Tap("input");
    user.Type("  新动态 ");
    user.Tap("send");
    const auto written = NextRequest<msg::MsgCreateStarFeelingReq>();
    EXPECT_EQ(written.content(), "  新动态 ") << "sent as typed";
    // The stored post has the id p3, which "第三条" already has. Both have to show afterwards, so a
    // written post is added and does not replace one with the same id.
    msg::MsgCreateStarFeelingResp stored;
    *stored.mutable_singlemes() = Post("p3", "新动态", SERVER_TIME, UID);
    Reply(written, stored);
    Frames();
    EXPECT_TRUE(user.Sees("新动态"));
    EXPECT_TRUE(user.Sees("第一条") && user.Sees("第三条"));
    EXPECT_THAT(Toasts(), Contains("发布成功"));
}

TEST_F(StarsTest, TheFeedPagesBackToItsEndShowsTextsLiterallyAndLikesAtOnce) {
    OpenList({Star("a", "团子")}, {});
    OpenProfile("团子", std::nullopt);
    AnswerFollowCheck(true);
    EXPECT_TRUE(user.Sees("hasAttention"));
    std::vector<msg::vtMes> newest;
    // Post i was written i seconds after SERVER_TIME - 3600, so n0 is the oldest and n13, the
    // last, was written at 15:00:13.
    for (int i = 0; i < 14; ++i)
        newest.push_back(Post("n" + std::to_string(i), "帖子" + std::to_string(i), SERVER_TIME - 3600 + i, "a"));
    newest.back().set_mescontent("<b>粗</b>  换行了   再一个");
    newest.back().set_meslikesnum(3);
    ReplyFeed(newest);
    const ui::Item last = PostRow("<b>粗</b>  换行了   再一个");
    ASSERT_TRUE(last);
    // Tags are shown as plain text. Two spaces become a line break, so of three spaces one is left
    // at the start of the next line.
    EXPECT_EQ(last.Find<ui::Text>("content").GetText(), "<b>粗</b>\n换行了\n 再一个");
    EXPECT_EQ(last.Find<ui::Text>("time").GetText(), "15:00");

    // Each row has its own "like", so the tap goes to a position, not to a name. The count rises
    // from 3 to 4 before the server answers.
    user.TapAt(last.Find("like").ScreenPosition());
    EXPECT_EQ(last.Find<ui::Text>("likeCount").GetText(), "4");
    const auto like = NextRequest<msg::MsgLikeStarFeelingReq>();
    EXPECT_TRUE(like.like());
    EXPECT_EQ(like.mid(), "n13");
    EXPECT_EQ(like.sid(), "a");
    Reply(like, msg::MsgLikeStarFeelingResp(), 4777);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("LikeStarFeelingResp:4777")));
    // The refused like was not taken back on screen, so this tap is an unlike and the count
    // returns from 4 to 3.
    user.TapAt(last.Find("like").ScreenPosition());
    EXPECT_FALSE(NextRequest<msg::MsgLikeStarFeelingReq>().like());
    EXPECT_EQ(last.Find<ui::Text>("likeCount").GetText(), "3");

    // Up to the oldest: a page in front, without the posts that have no id or text, then the end.
    for (int turn = 0; turn < 10 && peer.Received<msg::MsgGetStarFeelingListReq>().size() < 2; ++turn) {
        // Drags towards the oldest post until the second page has been asked for. The limit of ten
        // turns ends the loop if no request comes.
        user.Drag(user.CentreOf("feed"), {0, -900});
        Advance(0.3f);
    }
    const auto older = NextRequest<msg::MsgGetStarFeelingListReq>();
    // The next page is asked for by the time of the oldest post held, here n0.
    EXPECT_EQ(older.lastindex(), SERVER_TIME - 3600);
    EXPECT_EQ(older.starid(), "a");
    ReplyFeed(older,
              {Post("o1", "前天的", SERVER_TIME - 2 * 86400, "a"), Post("", "没有编号", SERVER_TIME - 86400 - 60, "a"),
               Post("o2", "昨天的", SERVER_TIME - 86400, "a")});
    // 14 posts and two of the three new ones; the one with an empty id is dropped.
    EXPECT_EQ(Feed().TotalCount(), 16);
    for (int turn = 0; turn < 10 && peer.Received<msg::MsgGetStarFeelingListReq>().size() < 3; ++turn) {
        user.Drag(user.CentreOf("feed"), {0, -900});
        Advance(0.3f);
    }
    const auto oldest = NextRequest<msg::MsgGetStarFeelingListReq>();
    // The oldest post is now o1, written two days before SERVER_TIME. It shows a date, while the
    // post of one day before shows "昨天".
    EXPECT_EQ(oldest.lastindex(), SERVER_TIME - 2 * 86400);
    EXPECT_EQ(PostRow("前天的").Find<ui::Text>("time").GetText(), "2027-01-13");
    EXPECT_EQ(PostRow("昨天的").Find<ui::Text>("time").GetText(), "昨天");
    // An empty page marks the end. Dragging away and back to the top then must not send a fourth
    // request.
    ReplyFeed(oldest, {});
    user.Drag(user.CentreOf("feed"), {0, 300});
    user.Drag(user.CentreOf("feed"), {0, -900});
    Advance(0.5f);
    EXPECT_EQ(peer.Received<msg::MsgGetStarFeelingListReq>().size(), 3u) << "no page after the end";
    EXPECT_TRUE(user.Sees("-  -"));
}

// One state of the ticket card: the reservation state from the list and the remaining tickets from
// the show, then the two texts and whether the button can be tapped.
struct CardCase {
    int state;
    std::int64_t remain;
    const char* button;
    const char* tickets;
    bool clickable;
};

TEST_F(StarsTest, TheTicketCardShowsEachStateAndItsTime) {
    for (const CardCase& card :
         {CardCase{1, 5, "预订", "剩余 5 张票", true}, CardCase{2, 5, "已预订", "剩余 5 张票", true},
          CardCase{1, 0, "已售罄", "非常抢手啊", false}, CardCase{2, 0, "已预订", "票已抢光", true},
          CardCase{0, 3, "已预订", "剩余 3 张票", true}}) {
        // Packs both numbers into one for the trace: state 2 with 5 tickets reads 205.
        SCOPED_TRACE(card.state * 100 + card.remain);
        Root().UIRoot->ResetUI();
        Frames();
        OpenList({Star("a", "团子")}, {{"a", card.state}});
        OpenProfile("团子", Show("s1", "团子的民谣夜", card.remain));
        EXPECT_EQ(user.Find("reserveBtnText").As<ui::Text>().GetText(), card.button);
        EXPECT_EQ(user.Find("reserveNum").As<ui::Text>().GetText(), card.tickets);
        // Having no tickets left disables the button only for a user without a reservation (state
        // 1). With state 2 it stays usable, since tapping it offers to cancel.
        EXPECT_EQ(user.Find("reserveBtn").As<ui::Button>().IsInteractable(), card.clickable);
        EXPECT_EQ(user.Find("reserveTime").As<ui::Text>().GetText(), "1月15日 20:00-21:30");
    }
    // The card of the last case, state 0 with 3 tickets, is still open and counts as reserved.
    user.Tap("reserveBtn");
    Advance(0.3f);
    EXPECT_EQ(Dialog(), "确定取消当前预订吗？");

    constexpr std::int64_t JAN_31_23H = 1'801'407'600;  // 2027-01-31 23:00 at UTC+8
    // Two hours past 23:00 end at 01:00 on February 1. The end is marked as the next day and given
    // no date of its own.
    EXPECT_EQ(CelebrityReserveItem::ShowTime(JAN_31_23H, JAN_31_23H + 7200), "1月31日 23:00- 次日 01:00");
    EXPECT_EQ(CelebrityReserveItem::ShowTime(JAN_31_23H - 3 * 3600, JAN_31_23H), "1月31日 20:00-23:00");
}

TEST_F(StarsTest, AReservationIsSentOnceAndFollowedOnTheListAndSoldOutEndsIt) {
    OpenList({Star("a", "团子"), Star("b", "星河")}, {{"a", 1}, {"b", 1}});
    OpenProfile("团子", Show("s1", "团子的民谣夜", 5));
    user.Tap("reserveBtn");
    // The request of the first tap is still open, so this tap must send nothing.
    user.Tap("reserveBtn");
    const auto reserve = NextRequest<msg::MsgPayTicketReq>();
    EXPECT_TRUE(reserve.buyorrefund());
    EXPECT_EQ(reserve.showid(), "s1");
    msg::MsgPayTicketResp done;
    // The count shown afterwards comes from the reply: 5 before, 4 now.
    done.set_remain(4);
    Reply(reserve, done);
    Frames();
    EXPECT_EQ(peer.Received<msg::MsgPayTicketReq>().size(), 1u) << "the second tap came before the reply";
    EXPECT_EQ(user.Find("reserveBtnText").As<ui::Text>().GetText(), "已预订");
    EXPECT_EQ(user.Find("reserveNum").As<ui::Text>().GetText(), "剩余 4 张票");
    EXPECT_THAT(Toasts(), Contains("演出前 30min 会提醒你参加"));

    user.Tap("close");
    Advance(0.3f);
    EXPECT_EQ(StarRow("a").Find<ui::Text>("reserveTagText").GetText(), "已预订");
    // The show details carry no reservation state, so "已预订" can come only from the states the list
    // holds, which the purchase has updated.
    OpenProfile("团子", Show("s1", "团子的民谣夜", 4));
    EXPECT_EQ(user.Find("reserveBtnText").As<ui::Text>().GetText(), "已预订") << "the list's map followed";
    user.Tap("close");
    Advance(0.3f);

    OpenProfile("星河", Show("s2", "星河夜谈", 1));
    user.Tap("reserveBtn");
    // Code 4550 means sold out, although the show was opened with one ticket left: the card
    // changes as if none remained.
    Reply(NextRequest<msg::MsgPayTicketReq>(), msg::MsgPayTicketResp(), 4550);
    Frames();
    EXPECT_EQ(user.Find("reserveBtnText").As<ui::Text>().GetText(), "已售罄");
    EXPECT_FALSE(user.Find("reserveBtn").As<ui::Button>().IsInteractable());
    EXPECT_THAT(Toasts(), Contains(HasSubstr("4550"))) << "the failure is shown too";
}

/// The application form of a signed-in user, with the web API and the team chat on a local server.
class ApplyStarTest : public ClientTest {
protected:
    ApplyStarTest() {
        auto& settings = Settings::Instance();
        // Both services use the same local server, and To tells their requests apart by path. The
        // settings are in place before the form opens.
        settings.webhookUrl = settings.webApiUrl = server.Url("");
        settings.webhookReportToken = "report";
        http::TrustCertificates(server.CertificateFile());
        server.On(HOOK, {.body = "{}"});
        auto& account = AccountManager::Instance().AccountInfo;
        account.set_uid("u1");
        // The quote and the backslash have to survive being put into JSON; unescaped, they would
        // break the body.
        account.set_nickname(R"(阿"星\)");
        Root().UIRoot->Show<CelebrityApplyStarPanel>();
        Advance(0.3f);
    }

    ui::InputField Input(const std::string& name) const { return user.Find(name).As<ui::InputField>(); }
    // Reads the limit from the field itself, so the tests follow the form when its limits change.
    int Limit(const std::string& name) const {
        return user.Find(name).GetComponent<SuperInputField>()->ShowCharacterLimit;
    }
    bool Sendable() const { return user.Find("applyFor").As<ui::Button>().IsInteractable(); }
    // Runs a few frames after setting both texts, so that the form can judge them before the
    // button is checked.
    void Fill(const std::string& introduction, const std::string& share) {
        Input("introduce").SetText(introduction);
        Input("share").SetText(share);
        Frames();
    }
    // Keeps the order in which the requests arrived, so index 0 belongs to the first round of a
    // test.
    std::vector<WebServer::Received> To(const std::string& path) const {
        auto requests = server.Requests();
        std::erase_if(requests, [&](const auto& request) { return request.path != path; });
        return requests;
    }

    // Ends in the report token that the constructor puts into the settings.
    static constexpr char HOOK[] = "/open-apis/bot/v2/hook/report";
    WebServer server;
};

TEST_F(ApplyStarTest, TheButtonWaitsForConsentAndTextsWithinTheirShownLimits) {
    // Exactly at the limit, which still passes; the loop below adds one character to show where it
    // ends.
    const std::string longest(Limit("share"), 'x');
    Fill("我", longest);
    EXPECT_FALSE(Sendable()) << "no consent yet";
    user.Tap("consent");
    Frames();
    EXPECT_TRUE(Sendable());
    EXPECT_FLOAT_EQ(user.Find("applyFor").Find("face").Alpha(), 1);
    // Each pair breaks one rule: no introduction, a share text one too long, an introduction one
    // too long. Consent stays given throughout.
    for (const auto& [introduction, share] : std::vector<std::pair<std::string, std::string>>{
             {"", longest}, {"我", longest + "x"}, {std::string(Limit("introduce") + 1, 'y'), "好"}}) {
        Fill(introduction, share);
        EXPECT_FALSE(Sendable()) << introduction.size() << " " << share.size();
        EXPECT_FLOAT_EQ(user.Find("applyFor").Find("face").Alpha(), 0.65f);
    }
    Fill("我", "好");
    user.Tap("consent");
    EXPECT_FALSE(Sendable()) << "at once when consent goes";
    // Looks again some frames later, so that an update of the form cannot have switched the button
    // back on.
    Frames(3);
    EXPECT_FALSE(Sendable());
}

TEST_F(ApplyStarTest, TheApplicationGoesToBothPartiesAndSentIsShownOnlyOnceTheWebApiTookIt) {
    for (const int status : {500, 200}) {
        SCOPED_TRACE(status);
        // The first answer waits until the client has been looked at.
        const bool stalls = status == 500;
        // Both rounds carry the body code 0, so the HTTP status alone decides between failure and
        // success. In the first round the answer is held back until Resume.
        server.On("/star/want", {.status = status,
                                 .body = R"({"code":0})",
                                 .stallAfter = stalls ? std::optional<std::size_t>(0) : std::nullopt});
        // Sending closes the form, so the second round has to open it again; in the first it is
        // still open from the fixture.
        if (!Root().UIRoot->GetTargetPanelIsOpen<CelebrityApplyStarPanel>()) {
            Root().UIRoot->Show<CelebrityApplyStarPanel>();
            Advance(0.3f);
        }
        Root().KV->SetString(KV_ACCOUNT_PHONE_NUM, status == 200 ? "13800000000" : "");
        user.Tap("consent");
        Fill("唱歌的\"小星\"", "周末\\民谣");
        user.Tap("applyFor");
        Frames(3);
        // The form closes on sending and does not wait for the answer.
        EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<CelebrityApplyStarPanel>());
        if (stalls) {
            EXPECT_THAT(Toasts(), IsEmpty()) << "nothing is said before the answer";
            server.Resume();
        }
        ASSERT_TRUE(WaitFor([&] { return !Toasts().empty(); }));
        EXPECT_THAT(Toasts(), ElementsAre(status == 200 ? "已发送" : "上报失败"));
        log.TakeErrors();
        // Lets the toast disappear. Otherwise the wait in the next round would end at once on the
        // old one.
        Advance(3.5f);
    }
    const auto posted = To("/star/want");
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].headers.at("Content-Type"), "application/json;charset=utf-8");
    // An ordered_json keeps the keys as they were sent; a plain json would sort them and hide
    // their order.
    const auto body = nlohmann::ordered_json::parse(posted[1].body);
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("uid", "nickname", "phonenumber", "introduction", "share_content"));
    EXPECT_EQ(body["nickname"], R"(阿"星\)");
    EXPECT_EQ(body["phonenumber"], "13800000000");
    EXPECT_EQ(body["introduction"], R"(唱歌的"小星")");

    // The chat message is sent in both rounds, even where the web API fails.
    ASSERT_TRUE(WaitFor([&] { return To(HOOK).size() == 2; }));
    // The first round's message, sent with no phone number stored; posted[1] above is from the
    // second round, which had one.
    const auto hooked = nlohmann::json::parse(To(HOOK)[0].body);
    EXPECT_EQ(hooked["content"]["text"],
              "我想申请成为小星星  \nUID:u1 \nNickName:阿\"星\\ \nPhoneNumber: \nintroduction:唱歌的\"小星\"  "
              "\nshare_content:周末\\民谣")
        << "the values arrive as typed; the empty phone number stays empty";
}

}  // namespace
}  // namespace vantoro
