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

}  // namespace
}  // namespace vantoro::sandbox
