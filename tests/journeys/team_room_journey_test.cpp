/*
 * Takes Ann and Ben from standing in the same home to a shared team room, its voice channel, its
 * chat and a friendship. Ann acts through her window, Ben through requests on a bare socket. It is
 * one long test whose steps lean on each other: the room must exist before its id can be used for
 * talk, and the portraits found in the chat are tapped again once the two are friends.
 */
#include "engine/audio/voice_engine.h"
#include "framework/core/ecs/ecs_world.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "sandbox/sandbox_test.h"
#include "session/account/friend_manager.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "session/voice/voice_component.h"
#include "support/client_test.h"
#include "support/travel.h"
#include "world/components/game_joystick.h"
#include "world/components/player_room_com.h"

namespace vantoro {
namespace {

/// Ann, in a real window with the system's audio devices, which this machine does not have, stops beside Ben in her
/// home.
class TeamRoomJourney : public ClientTest {
protected:
    TeamRoomJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        StartVoiceOn(server, scope);
        msg::basePlayer ann;
        ann.set_uid("ann");
        ann.set_nickname("小安");
        ann.set_model(101);
        server.IssuePassport(ann);  // known from now on, with her looks
        const auto welcomed = ShakeHands(server, "ann", scope);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    // Takes its port from the server, so it has to be declared after it.
    sandbox::GameClient ben{server.GamePort()};
    Scope scope;
};

TEST_F(TeamRoomJourney, ARoomFormsAndItsChannelIsJoinedWithoutAnAudioDevice) {
    SceneStateTool::MsgEnterScenceReq(ANN_HOME);
    ASSERT_TRUE(AwaitArrival(ANN_HOME));

    msg::basePlayer profile;
    profile.set_uid("ben");
    profile.set_nickname("小贝");
    profile.set_model(104);
    profile.set_gender(1);
    profile.set_idcard(1024);
    profile.set_bio("周末常在咖啡馆");
    msg::MsgConnectReq handshake;
    handshake.set_sign(server.IssuePassport(profile));
    // Ben's three requests go in a fixed order: connect with the passport, enter the home, report
    // the scene ready. His avatar is then awaited in Ann's world.
    ben.AskPast<msg::MsgConnectResp>(handshake);
    msg::MsgEnterScenceReq enter;
    enter.set_forward(ANN_HOME);
    ben.AskPast<msg::MsgEnterScenceResp>(enter);
    ben.AskPast<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq());
    ASSERT_TRUE(WaitFor([&] { return Root().EcsWorld->GetEntityByNetID("ben") != nullptr; }));

    // Ends a stick movement directly, without a touch before it, to have Ann come to a stop; the
    // room is awaited after that.
    GameJoystick::Init()->Joystick->moveEnded();
    // This reference is used to the end of the test, so nothing below may take Ann out of the
    // scene or replace her entity.
    auto& room = *Root().EcsWorld->GetPlayerEntity()->GetComponent<PlayerRoomCom>();
    ASSERT_TRUE(WaitFor([&] { return room.TeamRoomMemberPool.size() == 2; }));
    // Two members in the room but one in the voice channel: Ben's socket never asks to join voice,
    // so the one is Ann.
    ASSERT_TRUE(WaitFor([&] { return server.VoiceMembers(room.teamRoomID).size() == 1; }));
    EXPECT_EQ(room.teamVoiceRoomState, PlayerRoomCom::VoiceRoomState::Joined);
    EXPECT_FALSE(Root().Voice->Engine()->IsCapturing()) << "there is no microphone to open";
    Advance(1);
    Screenshot("team_room_home");

    // The bubble bar opens at the foot of the screen, where the team bar is.
    user.Tap("bubbleMsgBtn");
    user.Type("我们去咖啡馆吧");
    Advance(0.3f);
    Screenshot("team_room_bubble_bar");
    user.Tap("sendMsgBut");
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("我们去咖啡馆吧"); }));
    Advance(0.3f);
    Screenshot("team_room_bubble_sent");
    user.Tap("bubbleMsgBtn");

    msg::MsgTalkInRoomReq line;
    line.set_roomid(room.teamRoomID);
    line.set_content("晚上好，要不要一起去咖啡馆？");
    line.set_msgid("ben-1");
    ben.AskPast<msg::MsgTalkInRoomResp>(line);
    // The counts are exact: Ben's line makes 1 and Ann's answer below makes 2. The bubble sent
    // earlier must therefore stay out of this queue.
    ASSERT_TRUE(AdvanceUntil([&] { return room.TeamRoomMsgQueue.size() == 1; }));
    Advance(0.2f);
    Screenshot("team_room_unread");
    user.Tap("chatButton");
    user.Tap("inputField");
    user.Type("好呀");
    user.Tap("sendButton");
    ASSERT_TRUE(AdvanceUntil([&] { return room.TeamRoomMsgQueue.size() == 2; }));
    Advance(0.5f);
    Screenshot("team_room_chat");

    // Ben's portrait offers to become friends; his application shows its answer.
    const auto portraits = user.Find("memberPortraitPool").Children();
    // Relies on the first portrait being Ben's, not Ann's own.
    user.TapAt(portraits.front().Find("profileBut").ScreenPosition());
    Advance(0.3f);
    ASSERT_TRUE(user.Sees("sendApply"));
    Screenshot("team_room_add_friend");
    msg::MsgFollowUReq application;
    application.set_targetid("ann");
    ben.AskPast<msg::MsgFollowUResp>(application);
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("agreeApply"); }));
    Advance(0.3f);
    Screenshot("team_room_application");
    user.Tap("agreeApply");
    // Asks the friend manager rather than the screen, so the card is opened again only once the
    // friendship is known to the client.
    ASSERT_TRUE(AdvanceUntil([&] { return Root().FriendManager->GetEntityIDIsMyFriend("ben"); }));
    user.TapAt(portraits.front().Find("profileBut").ScreenPosition());
    Advance(0.3f);
    Screenshot("team_room_friend_card");
    // Besides the usual phrase, one about sending the approval of a friend application is
    // accepted, since Ann has just approved one.
    for (const auto& error : log.TakeErrors())
        EXPECT_THAT(error, AnyOf(HasSubstr("unknown behaviour"), HasSubstr("发送通过好友申请事件")));
}

}  // namespace
}  // namespace vantoro
