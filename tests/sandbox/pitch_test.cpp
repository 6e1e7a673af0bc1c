/*
 * Tests the football pitch on the square: players join and leave its two sides, those who have
 * come near are sent the ball's path, and a goal leads through a parked ball to the kick-off.
 * Positions are whole thousandths of a unit, so the ball's spot at 9000, 24800 is 9, 24.8.
 * Requests go out through Answer, and Heard then takes the pushes that have arrived, so an
 * expectation covers what came since the last Heard or Drain.
 */
#include <chrono>
#include <thread>

#include <glm/geometric.hpp>

#include "sandbox/sandbox_test.h"

namespace vantoro::sandbox {
namespace {

class PitchTest : public SandboxTest {
protected:
    static msg::MsgEnterSoccerGroundResp Join(GameClient& client, bool red) {
        msg::MsgEnterSoccerGroundReq join;
        join.set_red(red);
        return Answer<msg::MsgEnterSoccerGroundResp>(client, join);
    }

    // The ball rolls away from this point: a hit from 9000, 24000 sends a ball at 9000, 24800
    // towards higher y.
    static msg::MsgSoccerHitReq HitFrom(int x, int y) {
        msg::MsgSoccerHitReq hit;
        hit.mutable_hitpoint()->set_hitpointx(x);
        hit.mutable_hitpoint()->set_hitpointy(y);
        return hit;
    }

    static msg::MsgSoccerMoveReq At(int x, int y) {
        msg::MsgSoccerMoveReq move;
        move.mutable_sm()->set_posx(x);
        move.mutable_sm()->set_posy(y);
        return move;
    }

    /// The sandbox times the show after a goal on the real clock, as the clients do, and sends nothing when the
    /// clients drop the ball: there is only the time to wait for.
    static void WaitUntil(std::chrono::steady_clock::time_point when) { std::this_thread::sleep_until(when); }

    template <class T>
    static std::vector<T> Heard(GameClient& client) {
        // Drain empties what has arrived, so pushes of other types are thrown away here and cannot
        // be asked for later.
        std::vector<T> heard;
        for (const auto& message : Drain(client)) {
            if (const auto* push = dynamic_cast<const T*>(message.get())) heard.push_back(*push);
        }
        return heard;
    }
};

TEST_F(PitchTest, SidesHoldThreeAndTheSquareHearsOfJoinsAndDepartures) {
    GameClient ann = In("ann", SQUARE), bob = In("bob", SQUARE);
    const auto joined = Join(ann, true);
    ASSERT_EQ(joined.codemsg().code(), 200);
    EXPECT_NEAR(joined.posy(), 21500, 1) << "red starts in the low half of the pitch";
    // A player already on the pitch cannot join again, not even on the other side.
    EXPECT_EQ(Join(ann, false).codemsg().code(), 4561);
    auto pushes = Heard<msg::MsgSoccerGroundPush>(bob);
    ASSERT_EQ(pushes.size(), 1U);
    // Index 1 tells of a join, 2 of a departure and 3 of who is already playing.
    EXPECT_EQ(pushes[0].index(), 1);
    EXPECT_EQ(pushes[0].players(0).player().base().uid(), "ann");

    EXPECT_EQ(Answer<msg::MsgEnterSGRangeResp>(bob, msg::MsgEnterSGRangeReq()).codemsg().code(), 200);
    pushes = Heard<msg::MsgSoccerGroundPush>(bob);
    ASSERT_EQ(pushes.size(), 1U) << "coming near tells who plays";
    EXPECT_EQ(pushes[0].index(), 3);

    // With ann these make three reds, so eve is turned away from red but still gets a place on the
    // other side.
    GameClient cat = In("cat", SQUARE), dan = In("dan", SQUARE);
    for (auto* other : {&cat, &dan}) EXPECT_EQ(Join(*other, true).codemsg().code(), 200);
    GameClient eve = In("eve", SQUARE);
    EXPECT_EQ(Join(eve, true).codemsg().code(), 4560);
    EXPECT_EQ(Join(eve, false).codemsg().code(), 200);

    msg::MsgSoccerMoveReq move;
    move.mutable_sm()->set_posx(9000);
    move.mutable_sm()->set_posy(25000);
    EXPECT_EQ(Answer<msg::MsgSoccerMoveResp>(ann, move).codemsg().code(), 200);
    // Clears the joins heard so far, so that what follows comes from ann's leaving.
    Drain(bob);
    EXPECT_EQ(Answer<msg::MsgQuitSoccerGroundResp>(ann, msg::MsgQuitSoccerGroundReq()).codemsg().code(), 200);
    EXPECT_EQ(Answer<msg::MsgQuitSoccerGroundResp>(ann, msg::MsgQuitSoccerGroundReq()).codemsg().code(), 4562);
    pushes = Heard<msg::MsgSoccerGroundPush>(bob);
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(pushes.back().index(), 2);
}

TEST_F(PitchTest, TheRangeIsAnsweredInEverySpace) {
    GameClient ann = In("ann", "102-03-03");
    EXPECT_EQ(Answer<msg::MsgEnterSGRangeResp>(ann, msg::MsgEnterSGRangeReq()).codemsg().code(), 200);
    // Outside the square the range request gets 200 all the same, but joining is refused.
    EXPECT_EQ(Join(ann, true).codemsg().code(), 4563);
}

TEST_F(PitchTest, AKickRollsTheBallForThoseNearAndAGoalIsFollowedByTheKickOff) {
    GameClient ann = In("ann", SQUARE), bob = In("bob", SQUARE);
    Answer<msg::MsgEnterSGRangeResp>(ann, msg::MsgEnterSGRangeReq());
    auto balls = Heard<msg::MsgSoccerBallPush>(ann);
    ASSERT_EQ(balls.size(), 1U) << "coming near shows the ball";
    ASSERT_EQ(balls[0].trails_size(), 1);
    EXPECT_EQ(balls[0].trails(0).hitpointx(), 9000);
    EXPECT_EQ(balls[0].trails(0).hitpointy(), 24800);

    // From behind the ball, straight at the high goal.
    msg::MsgSoccerHitReq hit;
    hit.mutable_hitpoint()->set_hitpointx(9000);
    hit.mutable_hitpoint()->set_hitpointy(24000);
    EXPECT_EQ(Answer<msg::MsgSoccerHitResp>(ann, hit).codemsg().code(), 200);
    EXPECT_TRUE(Heard<msg::MsgSoccerBallPush>(bob).empty()) << "bob has not come near";
    balls = Heard<msg::MsgSoccerBallPush>(ann);
    ASSERT_EQ(balls.size(), 1U);
    const auto& path = balls[0];
    // The ball has to cover over 10700 from the spot to behind the line; at no more than 333 a
    // point, this takes at least 33 steps.
    ASSERT_GT(path.trails_size(), 30);
    EXPECT_EQ(path.frames_size(), path.trails_size());
    for (int i = 1; i < path.trails_size(); ++i) {
        // At 60 points a second, never faster than 20 units a second.
        EXPECT_LE(path.trails(i).hitpointy() - path.trails(i - 1).hitpointy(), 20000 / 60);
        EXPECT_GE(path.frames(i), path.frames(i - 1)) << "it rolls on";
    }
    EXPECT_GT(path.trails(path.trails_size() - 1).hitpointy(), 35500) << "behind the goal line";

    EXPECT_TRUE(ann.Next<msg::MsgSoccerGoalPush>().red()) << "red attacks the high goal";
    Answer<msg::MsgEnterSGRangeResp>(bob, msg::MsgEnterSGRangeReq());
    balls = Heard<msg::MsgSoccerBallPush>(bob);
    ASSERT_EQ(balls.size(), 1U);
    EXPECT_EQ(balls[0].trails(0).hitpointx(), -10000) << "one who comes after the goal sees it parked";
    EXPECT_EQ(Answer<msg::MsgSoccerHitResp>(bob, hit).codemsg().code(), 200);
    EXPECT_TRUE(Heard<msg::MsgSoccerBallPush>(bob).empty()) << "a parked ball is not kicked";

    for (auto* client : {&ann, &bob}) {
        const auto kickOff = client->Next<msg::MsgSoccerBallPush>();
        // One point and no path: the ball is put back on its spot, not rolled there.
        ASSERT_EQ(kickOff.trails_size(), 1);
        EXPECT_EQ(kickOff.trails(0).hitpointy(), 24800);
    }
}

TEST_F(PitchTest, ThoseWhoLeaveThePitchAreEachPutBesideItClearOfTheOthers) {
    std::vector<GameClient> players;
    for (const char* uid : {"ann", "bob", "cat", "dan", "eve", "fay"}) {
        players.push_back(In(uid, SQUARE));
        // The size already counts this player, so bob, dan and fay are red and ann, cat and eve
        // are not, three a side.
        ASSERT_EQ(Join(players.back(), players.size() % 2 == 0).codemsg().code(), 200);
    }
    std::vector<glm::vec2> placed;
    for (auto& player : players) {
        const auto left = Answer<msg::MsgQuitSoccerGroundResp>(player, msg::MsgQuitSoccerGroundReq());
        ASSERT_EQ(left.codemsg().code(), 200);
        // Back to whole units, in which the limits below are given.
        const glm::vec2 at = glm::vec2(left.posx(), left.posy()) / 1000.0f;
        for (const glm::vec2 other : placed) EXPECT_GE(glm::distance(at, other), 1.19f) << "one inside another";
        // East of the touchline and within the pitch's range, south of the way on.
        EXPECT_THAT(at.x, AllOf(Ge(9 + 6.9f), Le(9 + 8.3f)));
        EXPECT_THAT(at.y, AllOf(Ge(25.5f - 6.7f), Le(25.5f - 1.7f)));
        placed.push_back(at);
    }
    EXPECT_LT(glm::distance(placed.front(), glm::vec2(17.2f, 22.5f)), 0.01f) << "the first at the pitch's leaving spot";
}

TEST_F(PitchTest, TheBallThatTheClientsDropAfterAGoalIsKickedAtOnceAndNotPutBackAfterwards) {
    GameClient ann = In("ann", SQUARE);
    Answer<msg::MsgEnterSGRangeResp>(ann, msg::MsgEnterSGRangeReq());
    Drain(ann);
    Answer<msg::MsgSoccerHitResp>(ann, HitFrom(9000, 24000));
    ann.NextPast<msg::MsgSoccerGoalPush>();
    // Noted once the goal push is here, so the waits below end no sooner after the goal than they
    // say.
    const auto scored = std::chrono::steady_clock::now();
    Drain(ann);

    // The clients show the ball parked for 3 s, then drop it onto its spot and let it fall and roll for 2 s.
    const auto sideways = HitFrom(8000, 24800);
    Answer<msg::MsgSoccerHitResp>(ann, sideways);
    EXPECT_TRUE(Heard<msg::MsgSoccerBallPush>(ann).empty()) << "parked";
    // 3.3 s lies between the drop at 3 s and the kick-off at 3 + 2 = 5 s.
    WaitUntil(scored + std::chrono::milliseconds(3300));
    Answer<msg::MsgSoccerHitResp>(ann, sideways);
    const auto kicked = Heard<msg::MsgSoccerBallPush>(ann);
    ASSERT_EQ(kicked.size(), 1U) << "lying on its spot in every client, the ball is kicked";
    ASSERT_GT(kicked[0].trails_size(), 30);
    EXPECT_EQ(kicked[0].trails(0).hitpointy(), 24800) << "from the spot, along the halfway line";
    EXPECT_GT(kicked[0].trails(0).hitpointx(), 9000);

    // By 5.5 s the kick-off would have come, had the kick not called it off.
    WaitUntil(scored + std::chrono::milliseconds(5500));
    EXPECT_TRUE(Heard<msg::MsgSoccerBallPush>(ann).empty()) << "no kick-off puts back the ball that was kicked";
}

TEST_F(PitchTest, OnlyAPlayerWhoRunsIntoTheBallKicksIt) {
    GameClient ann = In("ann", SQUARE);
    ASSERT_EQ(Join(ann, false).codemsg().code(), 200);
    Answer<msg::MsgEnterSGRangeResp>(ann, msg::MsgEnterSGRangeReq());
    Drain(ann);

    // Standing just behind the spot, where the clients drop the ball after a goal and the kick-off puts it.
    for (int report = 0; report < 4; ++report) {
        // She reports the same place four times over some 400 ms, so the sandbox knows her as
        // standing still.
        EXPECT_EQ(Answer<msg::MsgSoccerMoveResp>(ann, At(9000, 25600)).codemsg().code(), 200);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(Answer<msg::MsgSoccerHitResp>(ann, HitFrom(9000, 25600)).codemsg().code(), 200);
    EXPECT_TRUE(Heard<msg::MsgSoccerBallPush>(ann).empty()) << "the ball came to her: she does not kick it";

    // A step back and into it again.
    Answer<msg::MsgSoccerMoveResp>(ann, At(9000, 26400));
    // Her last report was 800 farther from the ball, so this time she runs into it. Coming from
    // the high side, she sends it towards lower y.
    Answer<msg::MsgSoccerHitResp>(ann, HitFrom(9000, 25600));
    const auto kicked = Heard<msg::MsgSoccerBallPush>(ann);
    ASSERT_EQ(kicked.size(), 1U);
    EXPECT_LT(kicked[0].trails(kicked[0].trails_size() - 1).hitpointy(), 24800) << "away from her";
}

}  // namespace
}  // namespace vantoro::sandbox
