/*
 * Plays a friendship from application to parting between a full client in a window and a second
 * user who is only a socket. The constructor brings both into their own homes on one sandbox; the
 * test then acts in the client's screens and answers or listens as the other user. What one side
 * does reaches the other through the server, so each step waits for its effect before the next
 * begins.
 */
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/settings.h"
#include "sandbox/sandbox.h"
#include "sandbox/sandbox_test.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "session/launch/scene_state_tool.h"
#include "social/friends/mine_panel.h"
#include "support/client_test.h"
#include "support/travel.h"

namespace vantoro {
namespace {

constexpr char MIA[] = "mia";
constexpr char BOB[] = "bob";

msg::basePlayer Profile(const std::string& uid, const std::string& nickname) {
    msg::basePlayer profile;
    profile.set_uid(uid);
    profile.set_nickname(nickname);
    profile.set_model(uid == MIA ? 101 : 100);
    return profile;
}

/// A user in a real window and a second one on a bare connection, on one sandbox: they become friends, the first goes
/// to the other's home from the own page, and ends the friendship there.
class FriendsJourney : public ClientTest {
protected:
    FriendsJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        Settings::Instance().Load(server.SettingsFile());
        // Issued before the handshake, so the server knows the nickname by the time the user
        // connects.
        server.IssuePassport(Profile(MIA, "米娅"));
        const auto welcomed = ShakeHands(server, MIA, scope);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        Root().Account->AccountInfo = Profile(MIA, "米娅");
        SceneStateTool::MsgEnterScenceReq("201-01-mia");
        Arrive("201-01-mia");

        msg::MsgConnectReq handshake;
        handshake.set_sign(server.IssuePassport(Profile(BOB, "鲍勃")));
        // The second user goes through connecting by hand. The pushes are taken in the order in
        // which they are expected: two after the connect reply, and the scene's once the scene has
        // been reported ready.
        EXPECT_EQ(bob.Ask<msg::MsgConnectResp>(handshake).codemsg().code(), 200);
        bob.Next<msg::MsgServerPush>();
        bob.Next<msg::MsgDynamicConfigPush>();
        msg::MsgEnterScenceReq enter;
        enter.set_forward("201-01-bob");
        EXPECT_EQ(bob.Ask<msg::MsgEnterScenceResp>(enter).codemsg().code(), 200);
        EXPECT_EQ(bob.Ask<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq()).codemsg().code(), 200);
        bob.Next<msg::MsgScenePush>();
    }

    // ASSERT_TRUE cannot stand in a constructor, which is why the wait is in a function of its
    // own. A failure leaves only this function, and the caller goes on.
    void Arrive(const std::string& space) {
        ASSERT_TRUE(AwaitArrival(space));
        Advance(0.5f);
        // Taking the errors also empties the log, so a later check sees only what came after the
        // arrival.
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }
    /// Until the user sees it, with game time going on.
    bool Shows(const std::string& name) {
        return AdvanceUntil([&] { return user.Sees(name); });
    }
    sandbox::Sandbox server{{.stateDir = folder / "sandbox"}};
    // Must stay below the server: it needs the port when it is built, and it is destroyed first,
    // while the server is still there.
    sandbox::GameClient bob{server.GamePort()};
    Scope scope;
};

TEST_F(FriendsJourney, BecomeFriendsVisitFromTheOwnPageAndPartThere) {
    // The team rooms' member bar asks with this command.
    Root().Event->Fire(AddFriendCommand{.uid = BOB});
    ASSERT_TRUE(WaitFor([&] { return log.Has("我成功向 bob 发起了好友申请！"); }));
    const auto application = bob.NextPast<msg::MsgFollowUPush>();
    EXPECT_EQ(application.originid(), MIA);
    msg::MsgFollowUApplyReq yes;
    // The id from the push ties the answer to this application.
    yes.set_applyid(application.applyid());
    yes.set_apply(true);
    EXPECT_EQ(bob.Ask<msg::MsgFollowUApplyResp>(yes).codemsg().code(), 200);
    // The reply to the second user does not prove that the client has heard of it, so its own
    // friend list is polled.
    ASSERT_TRUE(WaitFor([] { return Vantoro::Init().FriendManager->GetEntityIDIsMyFriend(BOB); }));
    EXPECT_THAT(Toasts(), Contains("和鲍勃成为了好友"));

    Root().UIRoot->Show<MinePanel>();
    ASSERT_TRUE(Shows("鲍勃的小屋"));
    Advance(0.5f);
    Screenshot("friends_mine");
    // Friends online, then friends in total.
    EXPECT_EQ(user.Find("counts").As<ui::Text>().GetText(), "1/1");
    user.Tap("go");
    // The visit logs exactly one error. Taking it here also keeps it from failing the check in
    // Arrive below.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("isSwitchScene: False")));
    EXPECT_EQ(Dialog(), "去鲍勃的小屋");
    Answer("确定");
    Arrive("201-01-bob");
    Screenshot("friends_at_bobs");

    Root().UIRoot->Show<MinePanel>();
    ASSERT_TRUE(Shows("全部好友"));
    Advance(0.5f);
    user.Tap("friendsBtn");
    ASSERT_TRUE(Shows("我的好友 1"));
    Advance(0.5f);
    Screenshot("friends_list");
    user.Tap("鲍勃");
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("鲍勃、米娅"); }));
    Advance(0.5f);
    Screenshot("friends_detail");
    user.Tap("more");
    Answer("确定");
    ASSERT_TRUE(WaitFor([] { return !Vantoro::Init().FriendManager->GetEntityIDIsMyFriend(BOB); }));
    EXPECT_THAT(Toasts(), Contains("解除好友关系成功"));
    // The other side is told too: the changed relation it receives names the user who ended it.
    const auto parted = bob.NextPast<msg::MsgFollowUApplyPush>();
    EXPECT_EQ(parted.newrelationlist(0).base().uid(), MIA);
    Advance(0.5f);
    Screenshot("friends_list_after");
    EXPECT_EQ(user.Find("totalCount").As<ui::Text>().GetText(), "我的好友 0");
}

}  // namespace
}  // namespace vantoro
