/*
 * Tests friendship between three signed-in users: an application is pushed to the user asked, who
 * answers it by its id, and a yes is pushed to both sides. The small builders make the requests,
 * Apply takes an application as far as the other side's push, and FriendsOf asks the server for
 * the resulting list. Refusals are told apart by codes from 4406 to 4410.
 */
#include "sandbox/sandbox_test.h"

namespace vantoro::sandbox {
namespace {

msg::MsgFollowUReq Following(const std::string& target) {
    msg::MsgFollowUReq request;
    request.set_targetid(target);
    return request;
}

msg::MsgFollowUApplyReq Answering(const std::string& applyId, bool yes) {
    msg::MsgFollowUApplyReq request;
    request.set_applyid(applyId);
    request.set_apply(yes);
    return request;
}

msg::MsgUnfollowUReq Ending(const std::string& target) {
    msg::MsgUnfollowUReq request;
    request.set_targetid(target);
    return request;
}

class FriendsTest : public SandboxTest {
protected:
    // Asks the server anew each time, so the list is its current one and not what earlier pushes
    // told the client.
    static std::vector<std::string> FriendsOf(GameClient& client) {
        std::vector<std::string> uids;
        const auto reply = client.Ask<msg::MsgGetMyFriendsResp>(msg::MsgGetMyFriendsReq());
        for (const auto& player : reply.friendlist()) {
            uids.push_back(player.base().uid());
        }
        return uids;
    }
    /// The uids and relations of a push, in order.
    static std::vector<std::pair<std::string, int>> Relations(const msg::MsgFollowUApplyPush& push) {
        std::vector<std::pair<std::string, int>> relations;
        for (const auto& entry : push.newrelationlist()) relations.emplace_back(entry.base().uid(), entry.relation());
        return relations;
    }
    /// Asks and hands over the push that the other side gets.
    static msg::MsgFollowUPush Apply(GameClient& from, GameClient& to, const std::string& toUid) {
        EXPECT_EQ(from.Ask<msg::MsgFollowUResp>(Following(toUid)).codemsg().code(), 200);
        // Callers take the application id for their answer from this push.
        return to.Next<msg::MsgFollowUPush>();
    }

    // The base class has set up the sandbox by now, and all three are signed in before a test body
    // starts.
    GameClient ann = SignIn("ann"), bob = SignIn("bob"), cat = SignIn("cat");
};

TEST_F(FriendsTest, OnlyTheUserAskedMayAnswerAnApplicationAndBothHearOfTheFriendship) {
    const auto application = Apply(ann, bob, "bob");
    EXPECT_EQ(application.originid(), "ann");
    // The applicant herself and a third user get 4409, and their attempts leave the application
    // open for bob.
    for (auto* someoneElse : {&ann, &cat}) {
        EXPECT_EQ(someoneElse->Ask<msg::MsgFollowUApplyResp>(Answering(application.applyid(), true)).codemsg().code(),
                  4409);
    }
    EXPECT_EQ(bob.Ask<msg::MsgFollowUApplyResp>(Answering(application.applyid(), true)).codemsg().code(), 200);
    // Each side's list names the other user first and the receiver last; relation 1 stands for
    // friends.
    EXPECT_THAT(Relations(bob.Next<msg::MsgFollowUApplyPush>()), ElementsAre(Pair("ann", 1), Pair("bob", 1)));
    EXPECT_THAT(Relations(ann.Next<msg::MsgFollowUApplyPush>()), ElementsAre(Pair("bob", 1), Pair("ann", 1)));
    EXPECT_THAT(FriendsOf(ann), ElementsAre("bob"));
    EXPECT_THAT(FriendsOf(bob), ElementsAre("ann"));
    EXPECT_EQ(bob.Ask<msg::MsgFollowUApplyResp>(Answering(application.applyid(), true)).codemsg().code(), 4409)
        << "an application is answered once";

    // Already a friend, oneself, and a uid that no one has, in that order.
    for (const auto& [target, code] : {std::pair("bob", 4407), {"ann", 4408}, {"nobody", 4406}}) {
        EXPECT_EQ(ann.Ask<msg::MsgFollowUResp>(Following(target)).codemsg().code(), code) << target;
    }
    EXPECT_EQ(Probe(bob), 200) << "no push for a refused application";
}

TEST_F(FriendsTest, TwoWhoAskedEachOtherAndBothSayYesBecomeFriendsOnce) {
    const auto fromAnn = Apply(ann, bob, "bob");
    // Two applications are now open at once, with an id each; accepting one of them makes the
    // friendship.
    const auto fromBob = Apply(bob, ann, "ann");
    EXPECT_EQ(ann.Ask<msg::MsgFollowUApplyResp>(Answering(fromBob.applyid(), true)).codemsg().code(), 200);
    EXPECT_THAT(Relations(ann.Next<msg::MsgFollowUApplyPush>()), ElementsAre(Pair("bob", 1), Pair("ann", 1)));
    EXPECT_THAT(Relations(bob.Next<msg::MsgFollowUApplyPush>()), ElementsAre(Pair("ann", 1), Pair("bob", 1)));

    const auto late = bob.Ask<msg::MsgFollowUApplyResp>(Answering(fromAnn.applyid(), true));
    // The friendship already exists through the other application, so this answer is refused and
    // neither side gets a second push.
    EXPECT_EQ(late.codemsg().code(), 4407);
    EXPECT_EQ(late.codemsg().codemsg(), "你们已经是好友了");
    EXPECT_EQ(Probe(ann), 200) << "nothing more to tell";
    EXPECT_EQ(Probe(bob), 200);
    EXPECT_THAT(FriendsOf(ann), ElementsAre("bob"));
    EXPECT_THAT(FriendsOf(bob), ElementsAre("ann"));
    EXPECT_EQ(bob.Ask<msg::MsgFollowUApplyResp>(Answering(fromAnn.applyid(), true)).codemsg().code(), 4409)
        << "the refused answer used the application up";
}

TEST_F(FriendsTest, AnIgnoredApplicationChangesNothingAndAnEndedFriendshipIsToldToTheOther) {
    const auto ignored = Apply(cat, ann, "ann");
    // Saying no is a valid answer and gets 200, but cat, who asked, hears nothing of it.
    EXPECT_EQ(ann.Ask<msg::MsgFollowUApplyResp>(Answering(ignored.applyid(), false)).codemsg().code(), 200);
    EXPECT_THAT(FriendsOf(ann), IsEmpty());
    EXPECT_EQ(Probe(cat), 200);

    // Makes the friendship directly, with no application to answer first.
    sandbox.Befriend("ann", "bob");
    EXPECT_EQ(bob.Ask<msg::MsgUnfollowUResp>(Ending("ann")).codemsg().code(), 200);
    // Relation 3 marks the end, and the push names only the one who ended it.
    EXPECT_THAT(Relations(ann.Next<msg::MsgFollowUApplyPush>()), ElementsAre(Pair("bob", 3)));
    EXPECT_THAT(FriendsOf(ann), IsEmpty());
    EXPECT_THAT(FriendsOf(bob), IsEmpty());
    EXPECT_EQ(bob.Ask<msg::MsgUnfollowUResp>(Ending("ann")).codemsg().code(), 4410);
}

TEST_F(FriendsTest, AHomeIsNamedByItsOwnersUid) {
    msg::MsgEnterScenceReq enter;
    // bob enters his home as 201-01-bob, but ann asks for it as 01-01-bob; the entering form is
    // refused with 4554 below.
    enter.set_forward("201-01-bob");
    ASSERT_EQ(bob.Ask<msg::MsgEnterScenceResp>(enter).codemsg().code(), 200);
    ASSERT_EQ(bob.Ask<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq()).codemsg().code(), 200);
    const auto whoIsIn = [&](const std::string& home) {
        msg::MsgGetHouseReq request;
        request.set_targetid(home);
        const auto reply = ann.Ask<msg::MsgGetHouseResp>(request);
        std::vector<std::string> uids;
        for (const auto& player : reply.playerlist()) uids.push_back(player.base().uid());
        return std::pair(reply.codemsg().code(), uids);
    };
    EXPECT_EQ(whoIsIn("01-01-bob"), std::pair(200, std::vector<std::string>{"bob"}));
    // An empty home is a normal answer: 200 with no players.
    EXPECT_EQ(whoIsIn("01-01-cat"), std::pair(200, std::vector<std::string>{}));
    EXPECT_EQ(whoIsIn("201-01-bob").first, 4554);
}

}  // namespace
}  // namespace vantoro::sandbox
