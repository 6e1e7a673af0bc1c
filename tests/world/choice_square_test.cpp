/*
 * Checks the sheet that offers two squares: the cards it builds, how it shortens friends' names
 * and what a tap on a square sets off. The fixture opens it by placing a trigger door on the own
 * avatar. Cards appear once the counts and the friends have both come in, in either order. A tap
 * sends MsgWantEnterReq and keeps the sheet busy until the reply; any GoToSpaceCommand is gathered
 * in commands, which must stay empty after a refusal or a late reply.
 */
#include "engine/physics/collider.h"
#include "framework/core/ecs/ecs_world.h"
#include "world/components/player_collider_go_to_space.h"
#include "world/screens/choice_square_panel.h"
#include "world/space_fixture.h"
#include "world/systems/player_motion_detection_controller.h"

namespace vantoro {
namespace {

// The defaults give a friend who is shown: online and with relation 1. The part of the scene
// before the first dash picks the square, so even "102-01-xyz" belongs to 102.
msg::friendPlayer Friend(const std::string& name, const std::string& scene, bool online = true, int relation = 1,
                         int model = 101) {
    msg::friendPlayer record;
    record.mutable_base()->set_uid(name);
    record.mutable_base()->set_nickname(name);
    record.mutable_base()->set_model(model);
    record.set_relation(relation);
    record.mutable_location()->set_online(online);
    record.mutable_location()->set_sceneid(scene);
    return record;
}

/// The sheet open at the door of the own home, on a scripted server.
class ChoiceSquareTest : public SpaceChangeTest {
protected:
    ChoiceSquareTest() {
        EnterHome();
        // The own avatar stands on the door, which opens the sheet, and leaving it would close it.
        auto& door = SceneObject::Create("Door");
        door.SetLayer(PlayerMotionDetectionController::PORTAL_LAYER);
        door.SetPosition(Root().EcsWorld->GetPlayerEntity()->GetSceneObject().Position());
        door.AddComponent<BoxCollider>(Vec3(2)).SetTrigger(true);
        door.AddComponent<PlayerColliderGoToSpace>();
        // Gives the physics time to notice the avatar inside the trigger, which opens the sheet.
        Advance(0.5f);
        EXPECT_TRUE(IsOpen());
        Root().Event->Subscribe<GoToSpaceCommand>(&listening, [this](const GoToSpaceCommand& command) {
            commands.push_back(command.colmarID + "-" + command.townId + "-" + command.spaceId);
        });
    }

    void AnswerCounts(std::map<std::string, int> counts, int code = STATUS_OK) {
        AnswerCounts(NextRequest<msg::MsgIslandOnlineNumReq>(), std::move(counts), code);
    }
    // For a test that has already taken the request itself, to look into it or to let the friends'
    // reply come first.
    void AnswerCounts(const msg::MsgIslandOnlineNumReq& request, std::map<std::string, int> counts,
                      int code = STATUS_OK) {
        msg::MsgIslandOnlineNumResp reply;
        for (const auto& [island, count] : counts) (*reply.mutable_onlinenum())[island] = count;
        Reply(request, reply, code);
        Frames();
    }

    void AnswerFriends(const std::vector<msg::friendPlayer>& friends) {
        msg::MsgGetMyFriendsResp reply;
        // This reply carries its code in the message, while for the counts it is handed to Reply.
        reply.mutable_codemsg()->set_code(STATUS_OK);
        for (const auto& record : friends) *reply.add_friendlist() = record;
        // Any such reply is taken, whoever asked.
        Deliver(reply);
        Frames();
    }

    // Looked up afresh at each call, because a later friends' reply replaces the cards. Empty
    // while a reply is still due.
    static std::vector<ui::Item> Cards() {
        return Root().UIRoot->Root().Find("ChoiceSquarePanel/squareInfoRoot").Children();
    }
    static std::size_t Heads(const ui::Item& card) { return card.Find("friendListRoot").Children().size(); }
    static bool IsOpen() { return Root().UIRoot->GetTargetPanelIsOpen<ChoiceSquarePanel>(); }

    /// Both squares offered, with nobody there.
    void ShowCards() {
        AnswerCounts({});
        AnswerFriends({});
        ASSERT_THAT(Cards(), SizeIs(2));
    }

    Scope listening;
    std::vector<std::string> commands;
};

TEST_F(ChoiceSquareTest, EachSquareShowsWhoIsOnlineThereOnceBothRepliesAreIn) {
    const auto asked = NextRequest<msg::MsgIslandOnlineNumReq>();
    EXPECT_THAT(asked.island(), ElementsAre("101", "102"));
    AnswerFriends({Friend("小美", "101-02-02"), Friend("阿强", "101-02-02", false),
                   Friend("路人", "101-02-02", true, 2), Friend("小红", "102-02-02"), Friend("小绿", "102-03-03"),
                   Friend("小蓝", "102-01-xyz"), Friend("小紫", "102-02-02"), Friend("小黑", "102-02-02")});
    EXPECT_THAT(Cards(), IsEmpty()) << "the counts are still to come";
    // Island 9 is not offered and gets no card; 102 is missing from the reply and is shown with 0.
    AnswerCounts(asked, {{"101", 7}, {"9", 3}});

    const auto cards = Cards();
    ASSERT_THAT(cards, SizeIs(2));
    EXPECT_EQ(cards[0].Find<ui::Text>("squarePeopleCount").GetText(), "7 人在线");
    EXPECT_EQ(cards[1].Find<ui::Text>("squarePeopleCount").GetText(), "0 人在线");
    // The offline friend and the one who is no friend are left out.
    EXPECT_EQ(cards[0].Find<ui::Text>("friendName").GetText(), "小美");
    EXPECT_EQ(Heads(cards[0]), 1u) << "one head, and no count";
    // Five friends are in 102. Their names are cut after five characters, separators not counted:
    // two, two and one.
    EXPECT_EQ(cards[1].Find<ui::Text>("friendName").GetText(), "小红、小绿、小...等");
    // The count is a child of the same list as the heads, so three heads and the number 5 make
    // four.
    EXPECT_EQ(Heads(cards[1]), 4u) << "three heads and the count";
    EXPECT_TRUE(user.Sees("5"));
    EXPECT_TRUE(user.Sees("春日广场") && user.Sees("秋日广场"));
}

TEST_F(ChoiceSquareTest, ALaterFriendsReplyReplacesTheCards) {
    AnswerCounts({{"102", 2}});
    AnswerFriends({Friend("小美", "101-02-02")});
    AnswerFriends({Friend("小红", "102-02-02"), Friend("小绿", "102-02-02")});
    const auto cards = Cards();
    ASSERT_THAT(cards, SizeIs(2));
    // The earlier friend is gone from the first card, so the new list replaces the old one and is
    // not added to it.
    EXPECT_EQ(cards[0].Find<ui::Text>("friendName").GetText(), "");
    EXPECT_EQ(Heads(cards[0]), 0u);
    EXPECT_EQ(cards[1].Find<ui::Text>("friendName").GetText(), "小红、小绿");
    EXPECT_EQ(Heads(cards[1]), 3u);
}

TEST_F(ChoiceSquareTest, AFailedCountShowsNoCards) {
    // The reply does hold a count, but its code marks it as failed, so the friends' reply that
    // follows brings up no cards either.
    AnswerCounts({{"101", 7}}, 4500);
    AnswerFriends({});
    EXPECT_THAT(Cards(), IsEmpty());
}

TEST_F(ChoiceSquareTest, FriendsNamesAreCutAfterFiveUnitsBetweenWholeCharacters) {
    // In the second case "ab" uses two of the five units, which leaves three for "cde". The
    // separator is not counted, an empty name adds none, and a single name stays whole even at six
    // letters. The emoji is two UTF-16 units and must never be split.
    const std::tuple<std::vector<std::string>, std::string> cases[] = {
        {{}, ""},
        {{"ab", "cdefg"}, "ab、cde...等"},
        {{"ab", "cde"}, "ab、cde"},
        {{"abc", ""}, "abc"},
        {{"abcde", "😀x"}, "abcde、😀...等"},
        {{"abcdef"}, "abcdef"},
    };
    for (const auto& [names, shown] : cases) {
        std::vector<msg::friendPlayer> records;
        for (const auto& name : names) records.push_back(Friend(name, "101-02-02"));
        // Pointers are taken in a second pass, once records has stopped growing: push_back may
        // move its elements and leave earlier pointers dangling.
        std::vector<const msg::friendPlayer*> friends;
        for (const auto& record : records) friends.push_back(&record);
        EXPECT_EQ(ChoiceSquarePanel::GetShowFriendName(friends), shown);
    }
}

TEST_F(ChoiceSquareTest, OneTapAtATimeAsksTheServerAndARefusalIsShown) {
    ShowCards();
    user.Tap("秋日广场");
    user.Tap("春日广场");
    const auto first = NextRequest<msg::MsgWantEnterReq>();
    EXPECT_EQ(first.forward(), "102-02-02");
    Frames(3);
    EXPECT_THAT(peer.Received<msg::MsgWantEnterReq>(), SizeIs(1)) << "the second tap waits for the first";

    msg::MsgWantEnterResp refusal;
    refusal.mutable_codemsg()->set_codemsg("广场人满了");
    Reply(first, refusal, 4554);
    Frames();
    EXPECT_THAT(Toasts(), Contains("广场人满了"));
    // The refusal has freed the sheet, so this tap sends a request of its own.
    user.Tap("春日广场");
    EXPECT_EQ(NextRequest<msg::MsgWantEnterReq>().forward(), "101-02-02");
    EXPECT_TRUE(IsOpen());
    EXPECT_THAT(commands, IsEmpty());
}

TEST_F(ChoiceSquareTest, AReplyThatComesAfterTheSheetHasClosedIsPassedOver) {
    ShowCards();
    user.Tap("春日广场");
    const auto request = NextRequest<msg::MsgWantEnterReq>();
    user.Tap("closeBtn");
    // The sheet must be closed before the reply arrives; otherwise this would test an ordinary
    // entry.
    Advance(0.5f);
    ASSERT_FALSE(IsOpen());
    Reply(request, msg::MsgWantEnterResp{});
    Advance(0.5f);
    EXPECT_THAT(commands, IsEmpty());
    EXPECT_THAT(peer.Received<msg::MsgWantEnterReq>(), SizeIs(1));
    // This log line would show that the entry had gone on to its resource check in spite of the
    // closed sheet.
    EXPECT_THAT(log.Lines(), Not(Contains(HasSubstr("开始校验资源"))));
}

TEST_F(ChoiceSquareTest, WithoutTheOwnAvatarATapIsLoggedAndTheSheetStaysBusy) {
    ShowCards();
    Root().EcsWorld->DestroyEntity(*Root().EcsWorld->GetPlayerEntity());
    Frames();
    user.Tap("春日广场");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("获取玩家实体失败！")));
    // The first tap left the sheet busy, so this one is ignored. Were it handled, the missing
    // avatar would be logged a second time.
    user.Tap("秋日广场");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    Frames(3);
    EXPECT_THAT(peer.Received<msg::MsgWantEnterReq>(), IsEmpty());
}

}  // namespace
}  // namespace vantoro
