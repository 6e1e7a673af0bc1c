/*
 * Checks the stage of the coffee shop: how many may stand on it, where they are put when they step
 * down, and what a privileged user may do to others and to the lock. Users come in through one
 * helper that enters the listening area and leaves nothing unread, and they act through helpers
 * that return a reply or its code. The outcome is mostly read from another listener, who is sent
 * the stage's pushes too. Since a drain returns everything that came after the last read, the
 * cases drain that listener before a step whose pushes they count.
 */
#include <glm/geometric.hpp>

#include "sandbox/sandbox_test.h"

namespace vantoro::sandbox {
namespace {

constexpr char ROOM[] = "0301dev1010303";

class StageFamilyTest : public SandboxTest {
protected:
    /// In the coffee shop and in its listening area.
    GameClient Listener(const std::string& uid) {
        // The space comes before the listening area: from a square the same request is answered
        // with 4562, as the last case shows.
        GameClient client = In(uid, COFFEE);
        msg::MsgEnterOpenMcRangeReq listen;
        listen.set_mcid(ROOM);
        EXPECT_EQ(Answer<msg::MsgEnterOpenMcRangeResp>(client, listen).codemsg().code(), 200);
        Drain(client);
        return client;
    }

    /// Asks for the user that `target` names, or for the sender without one.
    static msg::MsgOpenMCResp Move(GameClient& client, bool want, const std::string& target = {}) {
        msg::MsgOpenMCReq request;
        // Even an empty uid creates the req block in the message, so the server must take a block
        // with no uid to mean the sender.
        request.mutable_req()->set_uid(target);
        request.set_want(want);
        return Answer<msg::MsgOpenMCResp>(client, request);
    }

    static int Lock(GameClient& client, bool block) {
        msg::MsgBanOpenMcReq request;
        request.set_block(block);
        return Answer<msg::MsgBanOpenMcResp>(client, request).codemsg().code();
    }

    // Clears the stage and opens the lock in one request; the privilege case checks both from the
    // pushes that follow.
    static int Reset(GameClient& client) {
        return Answer<msg::MsgClearShowResp>(client, msg::MsgClearShowReq()).codemsg().code();
    }

    /// The stage's pushes among all that had come.
    static std::vector<msg::MsgOpenMCPush> StagePushes(GameClient& client) {
        std::vector<msg::MsgOpenMCPush> heard;
        for (const auto& message : Drain(client)) {
            if (const auto* push = dynamic_cast<const msg::MsgOpenMCPush*>(message.get())) heard.push_back(*push);
        }
        return heard;
    }

    static int Token(GameClient& client) {
        msg::MsgAgoraTokenReq request;
        request.set_roomid(ROOM);
        return Answer<msg::MsgAgoraTokenResp>(client, request).codemsg().code();
    }
};

TEST_F(StageFamilyTest, ThreeStandOnTheStageInPlacesOfTheirOwnAndAFourthIsRefused) {
    GameClient ann = Listener("ann"), ben = Listener("ben"), cai = Listener("cai"), dou = Listener("dou");
    // Two users on one spot would fall together in the set and leave it with fewer than three
    // entries.
    std::set<std::pair<int, int>> places;
    for (auto* client : {&ann, &ben, &cai}) {
        ASSERT_EQ(Move(*client, true).codemsg().code(), 200);
        const auto heard = StagePushes(dou);
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_TRUE(heard[0].onstage());
        EXPECT_NE(heard[0].mid(), 0) << "never a push of defaults only";
        places.insert({heard[0].posx(), heard[0].posy()});
    }
    EXPECT_EQ(places.size(), 3U);
    const auto refused = Move(dou, true);
    EXPECT_EQ(refused.codemsg().code(), 4560);
    EXPECT_EQ(refused.codemsg().codemsg(), "台上太拥挤了，等会来吧");

    // A newcomer to the area hears who stands there.
    GameClient eve = In("eve", COFFEE);
    msg::MsgEnterOpenMcRangeReq listen;
    // Differs from ROOM on purpose: the ready push must still carry the name that Ann, the first
    // listener, sent.
    listen.set_mcid("another name");
    // Sent without AskPast, which would drop the ready push if it came ahead of the reply.
    eve.socket.Write(*EncodeFrame(listen));
    const auto ready = eve.NextPast<msg::MsgOpenMCReadyPush>();
    EXPECT_EQ(ready.mid(), ROOM) << "the first listener named the stage";
    ASSERT_EQ(ready.anchorlist_size(), 3);
    EXPECT_EQ(ready.anchorlist(0).base().uid(), "ann");

    ASSERT_EQ(Move(ben, false).codemsg().code(), 200);
    const auto down = StagePushes(dou);
    ASSERT_EQ(down.size(), 1U);
    EXPECT_FALSE(down[0].onstage());
    EXPECT_EQ(down[0].base().uid(), "ben");
    EXPECT_EQ(Move(dou, true).codemsg().code(), 200) << "a place is free again";
}

TEST_F(StageFamilyTest, ThoseWhoStepDownAtOnceStandApartBeforeTheStage) {
    GameClient ann = Listener("ann"), ben = Listener("ben"), cai = Listener("cai"), dou = Listener("dou");
    // Dou stands where the first to step down would go.
    msg::MsgPosReq step;
    // The same spot as the first entry of `placed` below: 10500 / 1000 = 10.5 and 14400 / 1000 =
    // 14.4.
    step.add_allpos()->set_posx(10500);
    step.mutable_allpos(0)->set_posy(14400);
    ASSERT_EQ(Answer<msg::MsgPosResp>(dou, step).codemsg().code(), 200);
    for (auto* client : {&ann, &ben, &cai}) ASSERT_EQ(Move(*client, true).codemsg().code(), 200);
    // Drops the pushes of the three steps up, so that the loop below meets only steps down.
    Drain(dou);

    // Begins with Dou's spot, so a bystander is kept clear as well. Each checked push adds its
    // own.
    std::vector<glm::vec2> placed{{10.5f, 14.4f}};
    for (auto* client : {&ann, &ben, &cai}) ASSERT_EQ(Move(*client, false).codemsg().code(), 200);
    for (const auto& push : StagePushes(dou)) {
        SCOPED_TRACE(push.base().uid());
        ASSERT_FALSE(push.onstage());
        const glm::vec2 at = glm::vec2(push.posx(), push.posy()) / 1000.0f;
        // Compares each spot with those before it, so each pair is met once: 1 + 2 + 3 = 6
        // comparisons for three users and Dou.
        for (const glm::vec2 other : placed) EXPECT_GE(glm::distance(at, other), 1.19f) << "one inside another";
        // On the floor before the stage's step, within the listening area.
        EXPECT_THAT(at.x, AllOf(Gt(3.5f), Lt(17.5f)));
        EXPECT_THAT(at.y, AllOf(Gt(10.5f), Lt(15.5f)));
        placed.push_back(at);
    }
    // Dou and three steps down. Without this count, the loop would pass even if no push had come.
    EXPECT_EQ(placed.size(), 4U);
}

TEST_F(StageFamilyTest, OnlyAPrivilegedConnectionMovesOthersLocksAndResets) {
    GameClient ann = Listener("ann"), ben = Listener("ben");
    EXPECT_EQ(Move(ben, true, "ann").codemsg().code(), 4403) << "req.uid alone gives no right";
    EXPECT_EQ(Lock(ben, true), 4403);
    EXPECT_EQ(Reset(ben), 4403);
    // The three refused requests must leave no trace with the other listeners.
    EXPECT_THAT(StagePushes(ann), IsEmpty());

    // Takes effect on the connection that Ben already has; he does not sign in again.
    sandbox.GrantPrivilege("ben");
    const auto moved = Move(ben, true, "ann");
    EXPECT_EQ(moved.codemsg().code(), 200);
    EXPECT_TRUE(moved.want());
    // Ann hears of it as if she had asked, and of her own step up.
    const auto told = ann.NextPast<msg::MsgOpenMCResp>();
    EXPECT_EQ(told.codemsg().code(), 200);
    EXPECT_TRUE(told.want());

    ASSERT_EQ(Lock(ben, true), 200);
    // The first stage push after the reply read above must already show the lock, so a push for
    // Ann's own step up has to come ahead of that reply.
    EXPECT_TRUE(ann.NextPast<msg::MsgOpenMCPush>().mcblock());
    GameClient cai = Listener("cai");
    EXPECT_EQ(Move(cai, true).codemsg().code(), 4561) << "the microphone is locked";
    EXPECT_EQ(Move(ben, true).codemsg().code(), 200) << "but not for a privileged user";
    Drain(cai);

    ASSERT_EQ(Reset(ben), 200);
    std::set<std::string> down;
    // Ends with the value of the last push. Starting from true makes the check below fail if none
    // came.
    bool locked = true;
    for (const auto& push : StagePushes(cai)) {
        EXPECT_FALSE(push.onstage());
        down.insert(push.base().uid());
        locked = push.mcblock();
    }
    EXPECT_THAT(down, UnorderedElementsAre("ann", "ben"));
    EXPECT_FALSE(locked);

    // An empty stage that is reset still tells of its lock.
    ASSERT_EQ(Lock(ben, true), 200);
    // Drops the push of the lock itself, so that the one counted next belongs to the reset.
    Drain(cai);
    ASSERT_EQ(Reset(ben), 200);
    const auto unlocked = StagePushes(cai);
    ASSERT_EQ(unlocked.size(), 1U);
    EXPECT_FALSE(unlocked[0].mcblock());
    EXPECT_NE(unlocked[0].mid(), 0);
}

TEST_F(StageFamilyTest, OnlyListenersAreGivenTheStagesVoice) {
    GameClient ann = Listener("ann");
    GameClient ben = In("ben", COFFEE);
    EXPECT_EQ(Token(ann), 200);
    // Ben is in the shop but has not entered the listening area, and being in the space is not
    // enough.
    EXPECT_EQ(Token(ben), 4403);
    GameClient cai = In("cai", "101-02-02");
    msg::MsgEnterOpenMcRangeReq listen;
    listen.set_mcid(ROOM);
    EXPECT_EQ(Answer<msg::MsgEnterOpenMcRangeResp>(cai, listen).codemsg().code(), 4562) << "a square has no stage";
}

}  // namespace
}  // namespace vantoro::sandbox
