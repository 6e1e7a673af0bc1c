/*
 * Drives the friend system from both ends, firing commands and pushing server messages, and checks
 * the requests, events, toasts and friend list that result. The fixture signs a user in, starts
 * the systems and records three kinds of event in vectors that the tests compare. A command goes
 * out as a request during Frames(), the test answers it by hand, and the outcome shows in the
 * vectors, the toasts or the list. Requests are taken in the order they were sent, so the order of
 * the commands fixes which reply belongs to which.
 */
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/events/social_events.h"
#include "framework/core/events/world_events.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "support/connected_test.h"

namespace vantoro {
namespace {

// The nickname is derived from the uid, so "z" becomes "昵称z" and a toast can be traced back to its
// record. Without `online` the location is left unset.
msg::friendPlayer FriendRecord(const std::string& uid, int relation, bool online = false) {
    msg::friendPlayer player;
    player.mutable_base()->set_uid(uid);
    player.mutable_base()->set_nickname("昵称" + uid);
    player.set_relation(relation);
    if (online) player.mutable_location()->set_online(true);
    return player;
}

/// A world with its systems and no avatar yet, on a scripted server.
class FriendSysTest : public ConnectedTest {
protected:
    FriendSysTest() : ConnectedTest(Content::Sample) {
        CopyBundles();
        StartResources();
        // Set before the systems start, so that requests carry this uid, which the tests look for
        // in req().
        Root().Account->AccountInfo.set_uid(UID);
        Root().InitECS();
        auto& events = *Root().Event;
        events.Subscribe<SomeOneChangeFriendStatusEvent>(
            &scope, [this](const SomeOneChangeFriendStatusEvent& e) { changes.emplace_back(e.uid, e.status); });
        events.Subscribe<VantoExceptionEvent>(&scope,
                                              [this](const VantoExceptionEvent& e) { failures.push_back(e.code); });
        events.Subscribe<ReceiveAddFriendApplyEvent>(
            &scope, [this](const ReceiveAddFriendApplyEvent& e) { applications.emplace_back(e.applyId, e.uid); });
    }

    /// The friend list holds "a", online, and "b".
    void HaveFriends() {
        // The fetch must come first: it sends the request that the reply below answers. Afterwards
        // the counts stand at two friends, one of them online.
        Root().FriendManager->FetchMyFriendData();
        msg::MsgGetMyFriendsResp reply;
        *reply.add_friendlist() = FriendRecord("a", 1, true);
        *reply.add_friendlist() = FriendRecord("b", 1);
        Reply(NextRequest<msg::MsgGetMyFriendsReq>(), reply);
        Frames();
    }
    // In list order, so the tests also check that an added friend goes to the end.
    std::vector<std::string> FriendUids() const {
        std::vector<std::string> uids;
        for (const auto& player : Root().FriendManager->FriendPlayers()) uids.push_back(player.base().uid());
        return uids;
    }

    Scope scope;
    std::vector<std::pair<std::string, int>> changes;
    std::vector<int> failures;
    std::vector<std::pair<std::string, std::string>> applications;
};

TEST_F(FriendSysTest, ApplicationsAndAnswersGoOutUnderTheSignedInUserEachWithItsOwnReply) {
    Root().Event->Fire(AddFriendCommand{.uid = "x"});
    Root().Event->Fire(AddFriendCommand{.uid = "y"});
    Frames();
    // Both requests are taken before either is answered, so two are open at once and each reply
    // has to find its own.
    const auto first = NextRequest<msg::MsgFollowUReq>();
    const auto second = NextRequest<msg::MsgFollowUReq>();
    EXPECT_EQ(first.req().uid(), UID);
    EXPECT_EQ(first.targetid(), "x");
    Reply<msg::MsgFollowUResp>(first);
    // A code of 4321 makes the reply a refusal, and the toast names the code. The accepted first
    // application adds no toast.
    Reply<msg::MsgFollowUResp>(second, {}, 4321);
    EXPECT_THAT(Toasts(), ElementsAre("未知 ErrorCode:4321"));
    EXPECT_THAT(failures, IsEmpty()) << "a refused application is only shown";

    Root().Event->Fire(ApplyAddFriendCommand{.ApplyId = "p1", .IsApply = true});
    Root().Event->Fire(ApplyAddFriendCommand{.ApplyId = "p2", .IsApply = false});
    Frames();
    const auto accept = NextRequest<msg::MsgFollowUApplyReq>();
    const auto ignore = NextRequest<msg::MsgFollowUApplyReq>();
    EXPECT_EQ(accept.req().uid(), UID);
    EXPECT_EQ(accept.applyid(), "p1");
    EXPECT_TRUE(accept.apply());
    EXPECT_FALSE(ignore.apply());
    Reply<msg::MsgFollowUApplyResp>(accept);
    Reply<msg::MsgFollowUApplyResp>(ignore, {}, 4322);
    Frames();
    // Unlike a refused application, a refused answer raises the exception event as well as the
    // toast.
    EXPECT_THAT(failures, ElementsAre(4322));
    EXPECT_THAT(Toasts(), Contains("未知 ErrorCode:4322"));
}

TEST_F(FriendSysTest, PushesBecomeEventsAndChangesOfTheList) {
    HaveFriends();
    msg::MsgFollowUPush apply;
    apply.set_applyid("p7");
    apply.set_originid("z");
    Deliver(apply);
    Frames();
    EXPECT_THAT(applications, ElementsAre(std::pair("p7", "z")));

    msg::MsgFollowUApplyPush befriended;
    *befriended.add_newrelationlist() = FriendRecord(UID, 1);
    *befriended.add_newrelationlist() = FriendRecord("z", 1);
    // The user's own record comes along in the push. Only "z" joins the list and is named in the
    // toast.
    Deliver(befriended);
    Frames();
    EXPECT_THAT(FriendUids(), ElementsAre("a", "b", "z"));
    EXPECT_EQ(Root().FriendManager->FriendsCount, 2) << "an added friend leaves the counts";
    EXPECT_THAT(Toasts(), ElementsAre("和昵称z成为了好友"));

    msg::MsgFollowUApplyPush ended;
    *ended.add_newrelationlist() = FriendRecord("a", 3);
    *ended.add_newrelationlist() = FriendRecord("b", 3);
    // Two records are sent, but "a" alone leaves, so "b" is still listed below.
    Deliver(ended);
    msg::MsgFollowUApplyPush aboutMe;
    *aboutMe.add_newrelationlist() = FriendRecord(UID, 3);
    // A push holding only the user's own record removes nobody and raises no status event.
    Deliver(aboutMe);
    Frames();
    EXPECT_THAT(FriendUids(), ElementsAre("b", "z")) << "only the first entry counts";
    // "a" was the one friend online, so removing it takes this count from 1 to 0.
    EXPECT_EQ(Root().FriendManager->OnlineFriendsCount, 0);
    // The events carry status 1 for the new friend and 3 for the one ended by a push. A friendship
    // ended by the user's own command reports 2 instead.
    EXPECT_THAT(changes, ElementsAre(std::pair("z", 1), std::pair("a", 3)));
}

TEST_F(FriendSysTest, EndingAFriendshipChangesTheListOnlyOnceTheServerAgrees) {
    HaveFriends();
    Root().Event->Fire(DeleteFriendCommand{.uid = "a"});
    Frames();
    const auto refused = NextRequest<msg::MsgUnfollowUReq>();
    EXPECT_EQ(refused.req().uid(), UID);
    EXPECT_EQ(refused.targetid(), "a");
    EXPECT_FALSE(refused.serious());
    // The refusal must leave "a" in the list, with the exception event as its one visible effect.
    Reply<msg::MsgUnfollowUResp>(refused, {}, 4323);
    Frames();
    EXPECT_THAT(failures, ElementsAre(4323));
    EXPECT_THAT(FriendUids(), ElementsAre("a", "b"));
    EXPECT_THAT(Toasts(), IsEmpty());

    Root().Event->Fire(DeleteFriendCommand{.uid = "a"});
    Frames();
    Reply<msg::MsgUnfollowUResp>(NextRequest<msg::MsgUnfollowUReq>());
    Frames();
    EXPECT_THAT(FriendUids(), ElementsAre("b"));
    // Removal lowers the count from 2 to 1, whereas a friend added by a push does not raise it.
    EXPECT_EQ(Root().FriendManager->FriendsCount, 1);
    EXPECT_THAT(Toasts(), Contains("解除好友关系成功"));
    EXPECT_THAT(changes, ElementsAre(std::pair("a", 2)));
}

}  // namespace
}  // namespace vantoro
