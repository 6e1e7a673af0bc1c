#include "sandbox/sandbox_test.h"

namespace vantoro::sandbox {
namespace {

constexpr char SQUARE[] = "102-02-02";

class PitchTest : public SandboxTest {
protected:
    static msg::MsgEnterSoccerGroundResp Join(GameClient& client, bool red) {
        msg::MsgEnterSoccerGroundReq join;
        join.set_red(red);
        return Answer<msg::MsgEnterSoccerGroundResp>(client, join);
    }

    template <class T>
    static std::vector<T> Heard(GameClient& client) {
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
    EXPECT_EQ(Join(ann, false).codemsg().code(), 4561);
    auto pushes = Heard<msg::MsgSoccerGroundPush>(bob);
    ASSERT_EQ(pushes.size(), 1U);
    EXPECT_EQ(pushes[0].index(), 1);
    EXPECT_EQ(pushes[0].players(0).player().base().uid(), "ann");

    EXPECT_EQ(Answer<msg::MsgEnterSGRangeResp>(bob, msg::MsgEnterSGRangeReq()).codemsg().code(), 200);
    pushes = Heard<msg::MsgSoccerGroundPush>(bob);
    ASSERT_EQ(pushes.size(), 1U) << "coming near tells who plays";
    EXPECT_EQ(pushes[0].index(), 3);

    GameClient cat = In("cat", SQUARE), dan = In("dan", SQUARE);
    for (auto* other : {&cat, &dan}) EXPECT_EQ(Join(*other, true).codemsg().code(), 200);
    GameClient eve = In("eve", SQUARE);
    EXPECT_EQ(Join(eve, true).codemsg().code(), 4560);
    EXPECT_EQ(Join(eve, false).codemsg().code(), 200);

    msg::MsgSoccerMoveReq move;
    move.mutable_sm()->set_posx(9000);
    move.mutable_sm()->set_posy(25000);
    EXPECT_EQ(Answer<msg::MsgSoccerMoveResp>(ann, move).codemsg().code(), 200);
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
        ASSERT_EQ(kickOff.trails_size(), 1);
        EXPECT_EQ(kickOff.trails(0).hitpointy(), 24800);
    }
}

}  // namespace
}  // namespace vantoro::sandbox
