/*
 * Plays the soccer pitch from the client's side: events and button taps go in, the requests they
 * cause are taken from the peer and answered, and the outcome is read from the team map, the
 * avatars' PlaceCom and the events the fixture records. A player's side (the team map) and place
 * (PlaceCom) are separate state that join replies, quit replies and roster pushes change
 * differently, so the tests check both. The later tests count movement reports to show when a
 * pending quit or leave holds them back.
 */
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/ui/ui_root.h"
#include "session/launch/scene_state_tool.h"
#include "support/connected_test.h"
#include "world/components/foot_ball_field_com.h"
#include "world/components/place_com.h"
#include "world/screens/confirm_foot_ball_panel.h"
#include "world/space_fixture.h"
#include "world/square_fixture.h"

namespace vantoro {
namespace {

// Coordinates are in thousandths, so the defaults put the player at x 8, z 45 in the world.
msg::soccerPlayer Listed(const std::string& uid, bool red, int x = 8000, int y = 45000) {
    msg::soccerPlayer player;
    *player.mutable_player() = Player(uid, x, y);
    player.set_isred(red);
    return player;
}

// The index says what the list means. In these tests 1 adds players who joined, 2 removes players
// who left, 3 gives the present roster, and 0 and 4 are ignored.
msg::MsgSoccerGroundPush Roster(int index, std::initializer_list<msg::soccerPlayer> players) {
    msg::MsgSoccerGroundPush push;
    push.set_index(index);
    for (const auto& player : players) *push.add_players() = player;
    return push;
}

class PitchTest : public InTheSquareTest {
protected:
    // Both handlers append to vectors, so a test can check the order of events as well as the
    // latest one.
    PitchTest() {
        Root().Event->Subscribe<ConstraintPlayPosEvent>(
            &scope, [this](const ConstraintPlayPosEvent& e) { placed.push_back(e); });
        Root().Event->Subscribe<FootBallMoveLockEvent>(
            &scope, [this](const FootBallMoveLockEvent& e) { locks.push_back(e.IsLock); });
    }

    static IEntity& Own() { return *Root().EcsWorld->GetPlayerEntity(); }
    static FootBallFieldCom::Team& Team() { return *Own().GetComponent<FootBallFieldCom>()->FootBallFieldTeam; }
    static PlayerPlace PlaceOf(const IEntity& avatar) { return avatar.GetComponent<PlaceCom>()->CurPlayerPlace; }

    void Notice(bool isEnter) {
        Root().Event->FireNow(EnterSGRangeReqEvent{.IsEnter = isEnter});
        Frames();
    }

    void OpenChoice() {
        Root().Event->FireNow(EnterFootBallSelectTeamEvent{});
        Frames();
    }

    // A roster entry is taken up only if its player already has an avatar, so a test calls this
    // before it expects that uid in Team().
    void Arrive(const std::string& uid) {
        msg::MsgScenePush arrival;
        arrival.set_kind(1);
        *arrival.add_playerlist() = Player(uid, 30000, 30000);
        Deliver(arrival);
        Frames();
    }

    bool ChoiceOpen() const { return Root().UIRoot->GetTargetPanelIsOpen<ConfirmFootBallPanel>(); }

    /// The pitch reports sent in 20 frames, which have all arrived once a request sent after them has.
    std::size_t reportsIn20Frames() {
        // The peer's list of received reports keeps growing, so the result is a difference between
        // two counts.
        const std::size_t before = peer.Received<msg::MsgSoccerMoveReq>().size();
        Frames(20);
        // An entry notice sends a request even when the user is already in range, which makes it
        // usable as a marker behind the reports.
        Notice(true);
        NextRequest<msg::MsgEnterSGRangeReq>();
        return peer.Received<msg::MsgSoccerMoveReq>().size() - before;
    }

    /// As the exit point's button does.
    msg::MsgQuitSoccerGroundReq QuitAtTheExitPoint() {
        // The lock goes out before the quit, so reports are already held when the request leaves.
        // The reply is left to the caller, who decides how long the quit stays pending.
        Root().Event->FireNow(FootBallMoveLockEvent{.IsLock = true});
        Root().Event->FireNow(EQSoccerGroundReqEvent{.UID = UID, .IsEnter = false});
        return NextRequest<msg::MsgQuitSoccerGroundReq>();
    }

    Scope scope;
    std::vector<ConstraintPlayPosEvent> placed;
    std::vector<bool> locks;
};

TEST_F(PitchTest, RangeNoticesAskTheServerExceptALeaveFromWithinRange) {
    Notice(true);
    Reply(NextRequest<msg::MsgEnterSGRangeReq>(), msg::MsgEnterSGRangeResp{});
    Notice(true);
    EXPECT_EQ(NextRequest<msg::MsgEnterSGRangeReq>().req().uid(), UID) << "a second entry asks again";

    // Without an avatar the entry is dropped with an error and is not kept for later, so the same
    // roster has to be pushed again after u7 arrives.
    Deliver(Roster(3, {Listed("u7", true)}));
    ASSERT_EQ(Team().size(), 0u) << "u7 has no avatar here";
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Element")));
    Arrive("u7");
    Deliver(Roster(3, {Listed("u7", true)}));
    ASSERT_EQ(Team().size(), 1u);

    Notice(false);
    EXPECT_TRUE(Team().empty()) << "leaving the range forgets the roster";
    EXPECT_EQ(peer.Received<msg::MsgEnterSGRangeReq>().size(), 2u) << "and says nothing";
    // The roster is gone and the user is out of range by now, so this second leave does reach the
    // server, as the third request.
    Notice(false);
    EXPECT_EQ(NextRequest<msg::MsgEnterSGRangeReq>().req().uid(), UID) << "a leave out of range asks like an entry";
}

TEST_F(PitchTest, TheChoiceOffersOnlyASideWithRoom) {
    struct Case {
        int red, blue;
        bool redShown, blueShown;
        Vec2 redAt, blueAt;
    };
    // A side is full at three players. With room on both sides the buttons stand at x 126 and
    // -126; when one is hidden, the other moves to the middle at x 0.
    for (const auto& [red, blue, redShown, blueShown, redAt, blueAt] :
         {Case{0, 0, true, true, {126, 63}, {-126, 63}}, Case{3, 2, false, true, {}, {0, 63}},
          Case{2, 3, true, false, {0, 63}, {}}}) {
        SCOPED_TRACE(testing::Message() << red << " red, " << blue << " blue");
        // The team map outlives the panel, so players from the previous case would otherwise count
        // towards this one.
        Team().clear();
        for (int i = 0; i < red + blue; ++i) {
            msg::basePlayer player;
            player.set_uid("p" + std::to_string(i));
            // With 3 red and 2 blue, p0 to p2 go to red and p3 and p4 to blue.
            Own().GetComponent<FootBallFieldCom>()->AddPlayer(player, i < red);
        }
        OpenChoice();
        ASSERT_TRUE(ChoiceOpen());
        EXPECT_EQ(user.Sees("redBtn"), redShown);
        EXPECT_EQ(user.Sees("blueBtn"), blueShown);
        if (redShown) EXPECT_EQ(user.Find("redBtn").AnchoredPosition(), redAt);
        if (blueShown) EXPECT_EQ(user.Find("blueBtn").AnchoredPosition(), blueAt);
        user.Tap("closeBtn");
        Frames();
        EXPECT_FALSE(ChoiceOpen());
    }

    // The last case's players are still in the team. Three more on each side fill both whatever
    // was there before, and the choice then gives a toast instead of opening.
    for (int i = 0; i < 6; ++i) {
        msg::basePlayer player;
        player.set_uid("q" + std::to_string(i));
        Own().GetComponent<FootBallFieldCom>()->AddPlayer(player, i % 2 == 0);
    }
    OpenChoice();
    EXPECT_FALSE(ChoiceOpen());
    EXPECT_THAT(Toasts(), Contains("球场已满,过一会再来吧!"));
}

TEST_F(PitchTest, JoiningASidePutsTheUserOnThePitchOnceAccepted) {
    OpenChoice();
    user.Tap("blueBtn");
    Frames();
    // This tap falls within the wait started by the first one, so it must neither send a second
    // join nor change the chosen side.
    user.Tap("redBtn");
    Frames();
    const auto join = NextRequest<msg::MsgEnterSoccerGroundReq>();
    EXPECT_FALSE(join.red());
    EXPECT_EQ(join.req().uid(), UID);
    EXPECT_EQ(peer.Received<msg::MsgEnterSoccerGroundReq>().size(), 1u) << "the buttons wait 2 s after a choice";
    // Just past the 2 s wait. The join is still unanswered, so the buttons come back by time and
    // not by the reply.
    Advance(2.1f);
    EXPECT_TRUE(user.Find("redBtn").As<ui::Button>().IsInteractable());

    msg::MsgEnterSoccerGroundResp accepted;
    accepted.set_groundid("g1");
    // The reply's posx and posy become world x and z divided by 1000, with height 0: 8140 and
    // 43500 give (8.14, 0, 43.5).
    accepted.set_posx(8140);
    accepted.set_posy(43500);
    Reply(join, accepted);
    Frames();
    EXPECT_FALSE(ChoiceOpen());
    EXPECT_EQ(PlaceOf(Own()), PlayerPlace::FootBall);
    ASSERT_TRUE(Team().contains(UID));
    EXPECT_FALSE(Team().at(UID)->IsRed);
    ASSERT_FALSE(placed.empty());
    EXPECT_EQ(placed.back().ConstraintObjects, ConstraintObject::Player);
    EXPECT_EQ(placed.back().ConstraintPos, Vec3(8.14f, 0, 43.5f));
}

TEST_F(PitchTest, ARefusedJoinClosesTheChoiceAndARefusedQuitStillUnlocksTheMoveReports) {
    OpenChoice();
    user.Tap("redBtn");
    Reply(NextRequest<msg::MsgEnterSoccerGroundReq>(), msg::MsgEnterSoccerGroundResp{}, 4560);
    Frames();
    EXPECT_FALSE(ChoiceOpen());
    EXPECT_EQ(PlaceOf(Own()), PlayerPlace::Nil);

    // Setting the place directly stands in for an accepted join, so the quit can be tested by
    // itself.
    Own().GetComponent<PlaceCom>()->CurPlayerPlace = PlayerPlace::FootBall;
    Root().Event->FireNow(FootBallMoveLockEvent{.IsLock = true});
    Root().Event->FireNow(EQSoccerGroundReqEvent{.UID = UID, .IsEnter = false});
    Reply(NextRequest<msg::MsgQuitSoccerGroundReq>(), msg::MsgQuitSoccerGroundResp{}, 4562);
    EXPECT_EQ(PlaceOf(Own()), PlayerPlace::FootBall) << "a refused quit changes nothing";
    // The true is the lock fired above. The false comes from handling the refusal; without it the
    // user would stay on the pitch with movement reports held.
    EXPECT_THAT(locks, ElementsAre(true, false));

    Root().Event->FireNow(EQSoccerGroundReqEvent{.UID = UID, .IsEnter = false});
    msg::MsgQuitSoccerGroundResp accepted;
    accepted.set_posx(16340);
    accepted.set_posy(44500);
    Reply(NextRequest<msg::MsgQuitSoccerGroundReq>(), accepted);
    EXPECT_EQ(PlaceOf(Own()), PlayerPlace::Nil);
    EXPECT_EQ(placed.back().ConstraintPos, Vec3(16.34f, 0, 44.5f));
}

TEST_F(PitchTest, RosterPushesTrackOthersAndTheUser) {
    Arrive("u7");
    auto& other = *Root().EcsWorld->GetEntityByNetID("u7");

    // The user's own join is completed by the join reply, so the push that announces it to
    // everyone must not add or place the user a second time.
    Deliver(Roster(1, {Listed(UID, true)}));
    EXPECT_TRUE(Team().empty()) << "a join that names the user is the user's own";
    EXPECT_TRUE(placed.empty());

    Deliver(Roster(1, {Listed("u7", false, 9000, 50000), Listed("u8", true)}));
    EXPECT_EQ(PlaceOf(other), PlayerPlace::FootBall);
    ASSERT_EQ(Team().size(), 1u) << "u8 has no avatar here";
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Element")));
    EXPECT_EQ(Team().at("u7")->BasePlayer.nickname(), "阿u7");
    EXPECT_EQ(placed.back().UID, "u7");
    EXPECT_EQ(placed.back().ConstraintPos, Vec3(9, 0, 50));

    for (const int ignored : {0, 4}) Deliver(Roster(ignored, {Listed(UID, true)}));
    EXPECT_EQ(PlaceOf(Own()), PlayerPlace::Nil);
    // Unlike a join push, a roster with index 3 does apply to the user, setting both the side and
    // the place.
    Deliver(Roster(3, {Listed(UID, true)}));
    EXPECT_EQ(PlaceOf(Own()), PlayerPlace::FootBall);
    EXPECT_TRUE(Team().at(UID)->IsRed);

    // A leave push takes both players out of the team, but resets the place of u7 alone. The
    // user's place waits for the quit reply, which also carries the position to stand at.
    Deliver(Roster(2, {Listed(UID, true), Listed("u7", false, 17000, 44000)}));
    EXPECT_FALSE(Team().contains(UID));
    EXPECT_FALSE(Team().contains("u7"));
    EXPECT_EQ(PlaceOf(Own()), PlayerPlace::FootBall) << "the user leaves by the quit reply";
    EXPECT_EQ(PlaceOf(other), PlayerPlace::Nil);
    EXPECT_EQ(placed.back().ConstraintPos, Vec3(17, 0, 44));
}

TEST_F(PitchTest, APlayerAskingToLeaveTheSpaceHoldsThePitchReportsUntilTheLeaveIsRefused) {
    Own().GetComponent<PlaceCom>()->CurPlayerPlace = PlayerPlace::FootBall;
    // Shows that reports do flow on the pitch, so the zero counted later means they are held.
    ASSERT_GT(reportsIn20Frames(), 0u);

    SceneStateTool::MsgLeaveScenceReq();
    // Kept unanswered while reports are counted, because the hold lasts as long as the leave is
    // pending.
    const auto leave = NextRequest<msg::MsgLeaveScenceReq>();
    EXPECT_EQ(reportsIn20Frames(), 0u) << "the server would refuse each";
    Reply(leave, msg::MsgLeaveScenceResp{}, 4554);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("请求离开当前场景失败")));
    EXPECT_GT(reportsIn20Frames(), 0u) << "still on the pitch";
}

// The two holds must be tracked separately. With one shared flag, whichever refusal came first
// would release the reports while the other request was still pending, so both orders are tried.
TEST_F(PitchTest, AQuitFromTheExitPointAndALeaveOfTheSpaceEachHoldTheReportsUntilBothAreAnswered) {
    Own().GetComponent<PlaceCom>()->CurPlayerPlace = PlayerPlace::FootBall;
    ASSERT_GT(reportsIn20Frames(), 0u);

    // The quit first: a refused leave lets go of its own hold only.
    auto quit = QuitAtTheExitPoint();
    SceneStateTool::MsgLeaveScenceReq();
    Reply(NextRequest<msg::MsgLeaveScenceReq>(), msg::MsgLeaveScenceResp{}, 4554);
    EXPECT_EQ(reportsIn20Frames(), 0u) << "the quit is still under way";
    Reply(quit, msg::MsgQuitSoccerGroundResp{}, 4562);
    EXPECT_GT(reportsIn20Frames(), 0u);

    // The leave first: a refused quit lets go of its own hold only.
    SceneStateTool::MsgLeaveScenceReq();
    const auto leave = NextRequest<msg::MsgLeaveScenceReq>();
    quit = QuitAtTheExitPoint();
    Reply(quit, msg::MsgQuitSoccerGroundResp{}, 4562);
    EXPECT_EQ(reportsIn20Frames(), 0u) << "the leave is still under way";
    Reply(leave, msg::MsgLeaveScenceResp{}, 4554);
    EXPECT_GT(reportsIn20Frames(), 0u);
    // Each refused leave logs an error, as the test before this one checks, so the two from here
    // are simply taken out of the log.
    log.TakeErrors();
}

}  // namespace
}  // namespace vantoro
