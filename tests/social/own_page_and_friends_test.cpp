/*
 * Runs the user's own page, the friend list with its detail, and the editor for name and signature
 * on real bundles, with the test playing the server. Friends arrive in a MsgGetMyFriendsResp:
 * MinePanel asks for it on opening, while the full list is shown after a fetch that the test
 * starts. Tapping a row sends a MsgGetHouseReq, and the detail slides in only when that is
 * answered. Tapping a place ends in a GoToSpaceCommand, which the fixture records in trips.
 * Requests have to be taken and answered in step, or the screens keep waiting.
 */
#include "engine/ui/input_field.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/ui/widgets/recycling_scroll_list.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "session/launch/game_space_info.h"
#include "social/friends/friend_list_panel.h"
#include "social/friends/mine_panel.h"
#include "social/friends/motify_account_panel.h"
#include "support/connected_test.h"

namespace vantoro {
namespace {

// Without a sceneid the friend is offline and has no location. A sceneid that starts with
// "201-01-" is a home named after its owner, so Friend("b", "201-01-b") is in "昵称b的小屋"; all other
// scenes are called "别处" unless a test renames them. Relation 1 is what the screens count as a
// friend.
msg::friendPlayer Friend(const std::string& uid, const std::string& sceneid = "", const std::string& bio = "") {
    msg::friendPlayer player;
    player.mutable_base()->set_uid(uid);
    player.mutable_base()->set_nickname("昵称" + uid);
    player.mutable_base()->set_bio(bio);
    player.mutable_base()->set_model(100);
    player.set_relation(1);
    if (!sceneid.empty()) {
        player.mutable_location()->set_online(true);
        player.mutable_location()->set_sceneid(sceneid);
        player.mutable_location()->mutable_spd()->set_spacename(sceneid.starts_with("201-01-") ? "昵称" + uid + "的小屋"
                                                                                               : "别处");
    }
    return player;
}

/// The user's own page and the friend screens of the real content, in the square of colmar 101, on a scripted server.
class OwnPageAndFriendsTest : public ConnectedTest {
protected:
    OwnPageAndFriendsTest() {
        CopyBundles();
        StartResources();
        auto& profile = Root().Account->AccountInfo;
        profile.set_uid(UID);
        profile.set_nickname("米娅");
        profile.set_model(101);
        GameSpaceInfo::Instance().SetGameSpaceInfo("101", "02", "02", "春日广场");
        Root().InitECS();
        // Lets a test see where a tap leads by the command alone, without looking for a change of
        // scene.
        Root().Event->Subscribe<GoToSpaceCommand>(&scope, [this](const GoToSpaceCommand& go) { trips.push_back(go); });
    }

    /// Answers the friend fetch that an opening asks for.
    void AnswerFetch(const std::vector<msg::friendPlayer>& players) {
        msg::MsgGetMyFriendsResp reply;
        for (const auto& player : players) *reply.add_friendlist() = player;
        // Takes the pending request first, so whatever asks for the friends has to have run before
        // this. The half second after it lets the sheet finish moving.
        Reply(NextRequest<msg::MsgGetMyFriendsReq>(), reply);
        Advance(0.5f);
    }
    void OpenMine(const std::vector<msg::friendPlayer>& players) {
        Root().UIRoot->Show<MinePanel>();
        Frames();
        AnswerFetch(players);
    }
    void OpenList(const std::vector<msg::friendPlayer>& players) {
        // The list is opened on data already fetched, the reverse of OpenMine, where the opening
        // itself asks for it.
        Root().FriendManager->FetchMyFriendData();
        AnswerFetch(players);
        Root().UIRoot->Show<FriendListPanel>({{"IsShowAllFriend", true}});
        Advance(0.5f);
    }
    std::string TextOf(const std::string& name) const { return user.Find(name).As<ui::Text>().GetText(); }
    float SheetY() const { return user.Find("sheet").AnchoredPosition().y; }
    /// The sheet has slid sideways to a friend's detail, and the list is out of sight.
    bool ShowsDetail() const { return user.Sees("more") && !user.Sees("totalCount"); }
    /// The rows on screen, from the top.
    std::vector<std::string> Rows() const {
        std::vector<std::string> names;
        // Goes by the nickname prefix that Friend gives. Homes start with it too, as in "昵称a的小屋",
        // so they are told apart by their ending.
        for (const auto& text : user.Texts()) {
            if (text.starts_with("昵称") && !text.ends_with("的小屋")) names.push_back(text);
        }
        return names;
    }
    /// Opens the detail of the friend whose row shows that name.
    void OpenDetail(const std::string& name) {
        user.Tap(name);
        // An empty answer is enough to let the detail slide in; without any answer the list stays.
        Reply<msg::MsgGetHouseResp>(NextRequest<msg::MsgGetHouseReq>());
        Advance(0.3f);
    }
    // The screen position is that of the pivot, so the edge lies pivot times width to its left: at
    // x 300 with pivot 0.5 and width 100, Left is 250 and Right 350.
    static float Left(const ui::Item& item) { return item.ScreenPosition().x - item.Pivot().x * item.Size().x; }
    static float Right(const ui::Item& item) { return Left(item) + item.Size().x; }
    static float Bottom(const ui::Item& item) { return item.ScreenPosition().y - item.Pivot().y * item.Size().y; }
    // Makes items with different pivots comparable: a pivot of 0 adds half the height, 0.5 adds
    // nothing and 1 takes half away.
    static float MiddleY(const ui::Item& item) {
        return item.ScreenPosition().y + (0.5f - item.Pivot().y) * item.Size().y;
    }
    bool IsOpen(const std::string& panel) const { return user.Sees(panel); }

    Scope scope;
    std::vector<GoToSpaceCommand> trips;
};

TEST_F(OwnPageAndFriendsTest, TheOwnPageCountsFriendsAndRisesAsFarAsTheyNeed) {
    // The text is the total when nobody is online and online/total otherwise, so one of three
    // gives "1/3". The sheet stands at 0 when fully risen, which takes a friend online; with
    // friends who are all offline it stops at -430, and without friends at -550.
    const std::vector<std::tuple<std::vector<msg::friendPlayer>, std::string, float>> cases = {
        {{}, "暂无好友", -550},
        {{Friend("a"), Friend("b"), Friend("c")}, "3", -430},
        {{Friend("a"), Friend("b", "201-01-b"), Friend("c")}, "1/3", 0},
    };
    for (const auto& [players, counts, y] : cases) {
        SCOPED_TRACE(counts);
        OpenMine(players);
        EXPECT_EQ(TextOf("counts"), counts);
        EXPECT_FLOAT_EQ(SheetY(), y);
        EXPECT_GE(Bottom(user.Find("friendsBtn")), 0) << "the counts row shows whole";
        EXPECT_EQ(TextOf("name"), "米娅");
        EXPECT_TRUE(user.Sees("添加个性签名吧~"));
        // Hiding the page makes the next round a real opening, which sends a fetch of its own for
        // AnswerFetch to take.
        Root().UIRoot->Hide<MinePanel>();
        Frames();
    }
    OpenMine({Friend("b", "201-01-b")});
    EXPECT_TRUE(user.Sees("昵称b的小屋")) << "one card for the place";
    user.TapAt(user.CentreOf("outside") + Vec2(0, 1000));  // above the sheet
    Advance(0.5f);
    EXPECT_FALSE(IsOpen("MinePanel"));
}

TEST_F(OwnPageAndFriendsTest, AHomeIsConfirmedAndAnyTripFreesTheCardsAgain) {
    OpenMine({Friend("b", "201-01-b")});
    user.Tap("go");
    EXPECT_EQ(Dialog(), "去昵称b的小屋");
    user.Tap("go");
    Answer("取消");
    EXPECT_THAT(trips, IsEmpty());
    user.Tap("go");
    Answer("确定");
    Frames();
    ASSERT_THAT(trips, SizeIs(1));
    // The sceneid is split at its dashes into colmar, town and space; joined again, the three
    // parts have to give the friend's scene.
    EXPECT_EQ(trips[0].colmarID + "-" + trips[0].townId + "-" + trips[0].spaceId, "201-01-b");
    // The dialog has already asked the user, so the command does not call for a second
    // confirmation.
    EXPECT_FALSE(trips[0].isNeedConfirm);
    user.Tap("go");
    EXPECT_EQ(Dialog(), "去昵称b的小屋") << "a trip home may be refused, so the cards stay live";
    // Each also accepts an empty list: no error has to be logged, but one that is must be of this
    // kind.
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("isSwitchScene: False")));
}

TEST_F(OwnPageAndFriendsTest, ElsewhereTheServerIsAskedFirstAndAPlaceWithoutAStyleNeedsNoDownload) {
    OpenMine({Friend("b", "101-05-05")});
    user.Tap("go");
    auto asked = NextRequest<msg::MsgWantEnterReq>();
    // For a place that is not a home the request goes out before any dialog, with the whole
    // sceneid in forward.
    EXPECT_EQ(asked.forward(), "101-05-05");
    EXPECT_EQ(asked.req().uid(), UID);
    Reply<msg::MsgWantEnterResp>(asked, {}, 4554);
    // The refusal shows one toast, whatever its words, and no dialog. The next tap shows that the
    // card still works afterwards.
    EXPECT_THAT(Toasts(), ElementsAre(_));
    EXPECT_EQ(Dialog(), "");

    user.Tap("go");
    Reply<msg::MsgWantEnterResp>(NextRequest<msg::MsgWantEnterReq>());
    EXPECT_EQ(Dialog(), "去别处");
    Answer("确定");
    ASSERT_THAT(trips, SizeIs(1));
    EXPECT_EQ(trips[0].townId, "05");
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("isSwitchScene: False")));
}

TEST_F(OwnPageAndFriendsTest, TheNameTakesLettersAndIdeographsAndTheSignatureAnything) {
    Root().UIRoot->Show<MotifyAccountPanel>({{"MotifyType", "MotifyName"}});
    Frames(3);
    EXPECT_EQ(TextOf("title"), "名字");
    const auto field = user.Find("input").As<ui::InputField>();
    EXPECT_EQ(field.GetText(), "米娅");
    // One case for each rule: a space and a digit, nothing but blanks, and nine characters where
    // eight are allowed.
    for (const auto& [typed, toast] : {std::pair("米娅 1", "名字只能包含英文和中文"),
                                       {"  ", "输入不可以为空哦"},
                                       {"一二三四五六七八九", "最多只能输入8个字哦"}}) {
        field.SetText(typed);
        user.Tap("send");
        EXPECT_THAT(Toasts(), Contains(toast)) << typed;
    }
    EXPECT_THAT(peer.Received<msg::MsgModifyBasePlayerReq>(), IsEmpty());
    // Five characters but nine bytes in UTF-8, so this name passes only if the limit of eight
    // counts characters.
    field.SetText("Mia小米");
    user.Tap("send");
    const auto change = NextRequest<msg::MsgModifyBasePlayerReq>();
    // Only the changed field is sent. The answer below carries no name, so the new one in
    // AccountInfo comes from the client.
    EXPECT_THAT(change.item(), UnorderedElementsAre(Pair("nickname", "Mia小米")));
    Reply<msg::MsgModifyBasePlayerResp>(change);
    Frames();
    EXPECT_THAT(Toasts(), Contains("修改成功"));
    EXPECT_FALSE(IsOpen("MotifyAccountPanel"));
    EXPECT_EQ(Root().Account->AccountInfo.nickname(), "Mia小米");

    Root().UIRoot->Show<MotifyAccountPanel>({{"MotifyType", "MotifyDesc"}});
    Frames(3);
    EXPECT_EQ(TextOf("title"), "个性签名");
    const auto bio = user.Find("input").As<ui::InputField>();
    const float before = user.Find("panel").Size().y;
    // The signature keeps its space and punctuation, which a name may not have, and loses only the
    // line break. It is long enough to wrap, which makes the field grow.
    bio.SetText("一行 ，!\n两行两行两行两行两行两行");
    Frames(2);
    EXPECT_EQ(bio.GetText(), "一行 ，!两行两行两行两行两行两行");
    EXPECT_GT(user.Find("panel").Size().y, before) << "the panel grows with the field";
    user.Tap("send");
    EXPECT_THAT(NextRequest<msg::MsgModifyBasePlayerReq>().item(),
                UnorderedElementsAre(Pair("bio", "一行 ，!两行两行两行两行两行两行")));
}

TEST_F(OwnPageAndFriendsTest, TheListOpensADetailWithTheFriendsHomeAndALateAnswerIsPassedOver) {
    // The lengths sit around the limit: 16 characters show whole, while 17 and 20 both show their
    // first 17 and three dots. At 17 the dots are added although no character is lost.
    OpenList({Friend("a", "201-01-a", std::string(16, 'x')), Friend("b", "", std::string(17, 'y')),
              Friend("c", "", std::string(20, 'z'))});
    EXPECT_EQ(TextOf("totalCount"), "我的好友 3");
    EXPECT_EQ(TextOf("onlineCount"), "1 人在线");
    EXPECT_THAT(Rows(), ElementsAre("昵称a", "昵称b", "昵称c"));
    EXPECT_TRUE(user.Sees(std::string(16, 'x')));
    EXPECT_TRUE(user.Sees(std::string(17, 'y') + "..."));
    EXPECT_TRUE(user.Sees(std::string(17, 'z') + "..."));

    user.Tap("昵称b");
    const auto lateOne = NextRequest<msg::MsgGetHouseReq>();
    // The house is asked for by an id made from the friend's uid, not from the location: b is
    // offline and has none.
    EXPECT_EQ(lateOne.targetid(), "01-01-b");
    user.Tap("昵称c");
    Frames();
    // Received still lists requests that NextRequest has taken, so the one entry is b's and the
    // tap on c has sent nothing.
    EXPECT_THAT(peer.Received<msg::MsgGetHouseReq>(), SizeIs(1)) << "a second row waits for the first";
    // While an answer is pending, close gives up the wait and leaves the list open, as the tap on
    // "昵称a" further down needs. With nothing pending, as at the end of this test, it closes the
    // panel.
    user.Tap("close");
    Advance(0.3f);
    Reply<msg::MsgGetHouseResp>(lateOne);
    Advance(0.3f);
    EXPECT_FALSE(ShowsDetail()) << "the answer came after the user went back";

    user.Tap("昵称a");
    msg::MsgGetHouseResp home;
    *home.add_playerlist()->mutable_base() = Friend("a").base();
    Reply(NextRequest<msg::MsgGetHouseReq>(), home);
    Advance(0.3f);
    EXPECT_TRUE(ShowsDetail());
    EXPECT_TRUE(user.Sees("昵称a的小屋"));
    user.Tap("back");
    Advance(0.3f);
    EXPECT_FALSE(ShowsDetail());
    user.Tap("close");
    Advance(0.5f);
    EXPECT_FALSE(IsOpen("FriendListPanel"));
}

TEST_F(OwnPageAndFriendsTest, EndingAFriendshipFromTheDetailLeavesTheListWithoutThatFriend) {
    OpenList({Friend("a"), Friend("b"), Friend("c")});
    user.Tap("昵称c");
    Reply<msg::MsgGetHouseResp>(NextRequest<msg::MsgGetHouseReq>());
    Advance(0.3f);
    user.Tap("more");
    EXPECT_EQ(Dialog(), "解除好友关系吗");
    Answer("确定");
    const auto ending = NextRequest<msg::MsgUnfollowUReq>();
    EXPECT_EQ(ending.targetid(), "c");
    Reply<msg::MsgUnfollowUResp>(ending);
    // The answer alone brings the user back to the list, with no tap on back.
    Advance(0.3f);
    EXPECT_FALSE(ShowsDetail());
    EXPECT_EQ(TextOf("totalCount"), "我的好友 2");
    EXPECT_THAT(Rows(), ElementsAre("昵称a", "昵称b"));

    // The other side ends one too, while the last row is still the one selected.
    msg::MsgFollowUApplyPush ended;
    *ended.add_newrelationlist() = Friend("a");
    // Friend has set relation 1; changing it to 3 is what tells the client that the friendship is
    // over. With c already gone, b is the only row left.
    ended.mutable_newrelationlist(0)->set_relation(3);
    Deliver(ended);
    Advance(0.3f);
    EXPECT_THAT(Rows(), ElementsAre("昵称b")) << "the list is clamped to its end";
}

TEST_F(OwnPageAndFriendsTest, EndingAFriendshipInTheMiddleShowsTheFriendsOnEitherSide) {
    // Rows of two heights, with a signature and without.
    const std::string bio = "今天也要开开心心的";
    // a, c and e are tall rows, b and d short ones. Taking out c moves up a row of another height,
    // so both the places and the heights have to be worked out again.
    OpenList({Friend("a", "", bio), Friend("b"), Friend("c", "", bio), Friend("d"), Friend("e", "", bio)});
    OpenDetail("昵称c");
    user.Tap("more");
    Answer("确定");
    Reply<msg::MsgUnfollowUResp>(NextRequest<msg::MsgUnfollowUReq>());
    Advance(0.3f);
    EXPECT_FALSE(ShowsDetail());
    EXPECT_EQ(TextOf("totalCount"), "我的好友 4");
    EXPECT_THAT(Rows(), UnorderedElementsAre("昵称a", "昵称b", "昵称d", "昵称e"));

    OpenDetail("昵称d");
    EXPECT_TRUE(ShowsDetail()) << "the row that moved up opens its own friend";
    // The last entry is the request of this very tap: d now stands where c was, and a stale link
    // between row and friend would name someone else.
    EXPECT_EQ(peer.Received<msg::MsgGetHouseReq>().back().targetid(), "01-01-d");
}

TEST_F(OwnPageAndFriendsTest, ARowSaysWhereTheFriendIsRightAfterTheName) {
    auto cafe = Friend("a", "101-03-03", "今天也要开心");
    cafe.mutable_location()->mutable_spd()->set_spacename("咖啡馆");
    OpenList({cafe, Friend("b", "101-05-05"), Friend("c")});
    // With a signature below it the name sits higher in the row, so the label is 30 higher as
    // well: 32.8 against 2.8. The 18 across is the gap to the end of the name, which is measured
    // again further down.
    for (const auto& [name, place, position] :
         {std::tuple("昵称a", "咖啡馆", Vec2(18, 32.8f)), {"昵称b", "别处", Vec2(18, 2.8f)}}) {
        SCOPED_TRACE(name);
        const auto label = user.Find(place).Parent();
        EXPECT_EQ(label.AnchoredPosition(), position);
        EXPECT_FALSE(label.Find("bgImg").IsActive());
        const auto nameText = user.Find(name);
        EXPECT_NEAR(Left(label) - Right(nameText), 18, 1);
        EXPECT_NEAR(MiddleY(label), MiddleY(nameText), 6) << "on the name's line, with or without a signature";
    }
    // Climbs from the name's text to the whole row, because an offline friend's label shows no
    // text to find it by.
    EXPECT_FALSE(user.Find("昵称c").Parent().Parent().Parent().Find("place").IsActive()) << "offline";
}

TEST_F(OwnPageAndFriendsTest, TheDetailPutsThePlaceAfterTheNameOrUnderItWhenBothDoNotFit) {
    auto plain = Friend("a", "101-03-03");
    plain.mutable_location()->mutable_spd()->set_spacename("咖啡馆");
    auto star = plain;
    // The copy shares a's location, so between a and b only the name and the star differ.
    star.mutable_base()->set_uid("b");
    star.mutable_base()->set_nickname("昵称b");
    star.mutable_tag()->set_star(true);
    auto far = Friend("c", "101-04-77");
    far.mutable_base()->set_nickname("昵称长长名字");
    far.mutable_location()->mutable_spd()->set_spacename("森林深处的秘密帐篷");
    OpenList({plain, star, far});
    // A gap above 0 means that the label shares the name's line, and 0 that it has a line of its
    // own. The star accounts for the difference between 18 and 72: it takes 54 between name and
    // place.
    for (const auto& [name, gap, shown] : {std::tuple("昵称长长名字", 0.0f, "森林深处的秘密帐篷"),
                                           {"昵称a", 18.0f, "咖啡馆"},
                                           {"昵称b", 72.0f, "咖啡馆"}}) {
        SCOPED_TRACE(name);
        OpenDetail(name);
        const auto card = user.Find("infoCard");
        const auto label = card.Find("place");
        // The preferred width is what the text itself asks for, whatever room the layout has given
        // it.
        const float nameWidth = card.Find("playerName/name").PreferredSize().x;
        EXPECT_TRUE(label.Find("bgImg").IsActive());
        EXPECT_EQ(label.Find<ui::Text>("placeText").GetText(), shown);
        if (gap > 0) {
            EXPECT_EQ(label.Parent(), card.Find("nameLine"));
            // Name and place share a line only while their widths together stay below
            // LINE_WRAP_WIDTH.
            EXPECT_LT(nameWidth + label.PreferredSize().x, FriendInfoCard::LINE_WRAP_WIDTH);
            EXPECT_NEAR(Left(label) - Left(card.Find("playerName")), nameWidth + gap, 1);
        } else {
            EXPECT_EQ(label.Parent(), card.Find("guideLine")) << "a line of its own, with the whole name";
            EXPECT_LT(MiddleY(label), MiddleY(card.Find("playerName")) - 60);
        }
        // The next round taps a row, so the list has to be back in view first.
        user.Tap("back");
        Advance(0.3f);
    }
}

TEST_F(OwnPageAndFriendsTest, APlaceListsTheFriendsThere) {
    // The friends are handed over with the opening, so no fetch is answered here.
    auto players = std::make_shared<std::vector<msg::friendPlayer>>(
        std::vector{Friend("a", "101-02-02"), Friend("b", "101-02-02"), Friend("c", "101-02-02")});
    Root().UIRoot->Show<FriendListPanel>({{"IsShowAllFriend", false}, {"Location", "广场"}, {"Players", players}});
    Advance(0.5f);
    // The heading takes its place from the Location argument: the friends' own data says "别处".
    EXPECT_EQ(TextOf("placeLine"), "3 位好友在广场");
    EXPECT_FALSE(user.Sees("totalCount"));
    EXPECT_THAT(Rows(), ElementsAre("昵称a", "昵称b", "昵称c"));
}

}  // namespace
}  // namespace vantoro
