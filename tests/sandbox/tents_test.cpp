/*
 * Checks the renting of tents on the square, from taking one to giving it up, and the seats of a
 * bench. A user in the square learns of a tent's state from details pushes, while people inside
 * are moved by an enter reply that they did not ask for. The cases therefore drain a client and
 * pick out the class they need, and drain beforehand where the number of pushes counts.
 */
#include "sandbox/sandbox_test.h"

namespace vantoro::sandbox {
namespace {

constexpr char TENT[] = "102-04-1";

class TentRentalTest : public SandboxTest {
protected:
    static msg::MsgApplyTentReq Renting(const std::string& tent, const std::string& name) {
        msg::MsgApplyTentReq request;
        request.set_spaceid(tent);
        request.set_tname(name);
        // Makes the renter's name differ from the tent's, 阿安的营地 beside 安的营地, so a push that mixed
        // up the two fields would be noticed.
        request.set_spaceonwername("阿" + name);
        request.set_spaceownermodel(102);
        return request;
    }

    static int Rent(GameClient& client, const std::string& tent, const std::string& name) {
        return Answer<msg::MsgApplyTentResp>(client, Renting(tent, name)).codemsg().code();
    }

    /// The details pushes among what had come.
    static std::vector<msg::MsgTentDetailsPush> DetailsHeard(GameClient& client) {
        std::vector<msg::MsgTentDetailsPush> heard;
        for (const auto& message : Drain(client)) {
            if (const auto* push = dynamic_cast<const msg::MsgTentDetailsPush*>(message.get())) heard.push_back(*push);
        }
        return heard;
    }
};

TEST_F(TentRentalTest, ARentalIsToldToTheSquareAndATakenTentIsRefused) {
    GameClient ann = In("ann", SQUARE), bob = In("bob", SQUARE);
    ASSERT_EQ(Rent(ann, TENT, "安的营地"), 200);
    const auto told = DetailsHeard(bob);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].spaceid(), TENT);
    EXPECT_EQ(told[0].spacename(), "安的营地");
    EXPECT_EQ(told[0].spaceonwername(), "阿安的营地");
    EXPECT_EQ(told[0].spaceowneruid(), "ann");
    EXPECT_EQ(told[0].spaceownermodel(), 102);
    // Unix time in seconds, an hour ahead, with five seconds either way for the time the test
    // takes.
    EXPECT_NEAR(told[0].deadtime(), std::time(nullptr) + 3600, 5);

    EXPECT_EQ(Rent(bob, TENT, "鲍勃的"), 4556);
    EXPECT_EQ(Rent(ann, "102-04-2", "第二顶"), 4557) << "one tent each";
    EXPECT_EQ(Rent(ann, "102-04-9", "没有"), 4554);
}

TEST_F(TentRentalTest, DetailsAreAskedForOneTentAndCountWhoIsInside) {
    GameClient ann = In("ann", SQUARE);
    ASSERT_EQ(Rent(ann, TENT, "营地"), 200);
    GameClient bob = In("bob", TENT);
    // Drops what Ann has been told so far, so that the one push counted below is the answer to her
    // request.
    DetailsHeard(ann);

    msg::MsgGetTentDetailsReq asking;
    asking.set_spaceid(TENT);
    ann.socket.Write(*EncodeFrame(asking));
    const auto told = DetailsHeard(ann);
    ASSERT_EQ(told.size(), 1U);
    // Bob alone: Ann rents the tent but stands in the square, and renting does not count as being
    // inside.
    EXPECT_EQ(told[0].spacenumnow(), 1);

    asking.set_spaceid("102-04-2");
    ann.socket.Write(*EncodeFrame(asking));
    const auto free = DetailsHeard(ann);
    ASSERT_EQ(free.size(), 1U);
    EXPECT_EQ(free[0].spaceonwername(), "") << "a free tent has no renter";
}

TEST_F(TentRentalTest, GivingUpATentSendsEveryoneInsideToTheSquare) {
    GameClient ann = In("ann", TENT);
    ASSERT_EQ(Rent(ann, TENT, "营地"), 200);
    GameClient bob = In("bob", TENT), cid = In("cid", SQUARE);

    msg::MsgDissolveTentReq ending;
    ending.set_tid(TENT);
    EXPECT_EQ(Answer<msg::MsgDissolveTentResp>(bob, ending).codemsg().code(), 4403) << "only the renter";
    // Sent without waiting, because AskPast would drop Ann's move to the square if it came before
    // the reply.
    ann.socket.Write(*EncodeFrame(ending));

    for (auto* inside : {&ann, &bob}) {
        bool moved = false;
        for (const auto& message : Drain(*inside)) {
            if (const auto* enter = dynamic_cast<const msg::MsgEnterScenceResp*>(message.get())) {
                EXPECT_EQ(enter->forward(), SQUARE);
                moved = true;
            }
        }
        EXPECT_TRUE(moved);
    }
    const auto told = DetailsHeard(cid);
    ASSERT_FALSE(told.empty());
    // More than one push may have come; the last tells how the tent ended up.
    EXPECT_EQ(told.back().spaceonwername(), "") << "the tent is free again";
    EXPECT_EQ(Rent(cid, TENT, "我的"), 200);
}

TEST_F(TentRentalTest, TheRenterSendsAVisitorOutAndNobodyElseCan) {
    GameClient ann = In("ann", TENT);
    ASSERT_EQ(Rent(ann, TENT, "营地"), 200);
    GameClient bob = In("bob", TENT), cid = In("cid", SQUARE);
    Drain(ann);

    msg::MsgTentKickOutReq out;
    out.set_kid("ann");
    EXPECT_EQ(Answer<msg::MsgTentKickOutResp>(bob, out).codemsg().code(), 4403);
    out.set_kid("cid");
    EXPECT_EQ(Answer<msg::MsgTentKickOutResp>(ann, out).codemsg().code(), 4558) << "not in the tent";
    out.set_kid("bob");
    EXPECT_EQ(Answer<msg::MsgTentKickOutResp>(ann, out).codemsg().code(), 200);
    // Next, not NextPast: the move has to be the first message that Bob gets after his own refused
    // request.
    EXPECT_EQ(bob.Next<msg::MsgEnterScenceResp>().forward(), SQUARE);
}

using SeatsTest = TentRentalTest;

// The alias gives this case a suite name of its own on the same fixture.
TEST_F(SeatsTest, ATakenSeatIsRefused) {
    GameClient ann = In("ann", SQUARE), bob = In("bob", SQUARE);
    const auto sit = [](GameClient& client, int group) {
        msg::MsgStatusReq request;
        auto& block = *request.mutable_ssb();
        block.set_ssbtype(2);
        block.set_key(1);
        block.set_value(2);
        block.set_targetid("102-bench-1");
        // Chooses the place on the bench: 0 is Ann's and refused to Bob, while 1 is still free.
        block.set_extraint(group);
        return Answer<msg::MsgStatusResp>(client, request).codemsg().code();
    };
    EXPECT_EQ(sit(ann, 0), 200);
    EXPECT_EQ(sit(bob, 0), 4559);
    EXPECT_EQ(sit(bob, 1), 200) << "the other place of the bench";
    EXPECT_EQ(sit(ann, 0), 200) << "the same user again";
}

}  // namespace
}  // namespace vantoro::sandbox
