/*
 * Checks the open microphone of the coffee shop's stage from the side of one real client, Ann,
 * while the other users are bare socket clients of the same sandbox. A test moves Ann between the
 * listening area, the stage and a place outside both, lets the others go up or down, and waits for
 * the pushes to reach her room component. What it then compares is the list of anchors, the voice
 * state, the bar and prompts on the screen, and the strength of the tones that each side hears.
 * The others have to enter the space and the listening range before they can be put on the stage
 * or join its voice, which the fixture's helpers do in that order.
 */
#include <functional>

#include "engine/audio/voice_engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/kv_component.h"
#include "sandbox/sandbox_test.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "session/voice/voice_component.h"
#include "support/test_audio.h"
#include "support/travel.h"
#include "world/components/game_joystick.h"
#include "world/components/player_room_com.h"
#include "world/voice_fixture.h"

namespace vantoro {
namespace {

constexpr char COFFEE[] = "101-03-03";
/// The stage's mic, the environment and the coffee shop's colmar, town and space.
constexpr char STAGE_ROOM[] = "0301dev1010303";

/// Ann in the real coffee shop. The others are bare clients of the game server; one of them may speak through the
/// other voice engine.
class StageTest : public VoiceSpaceTest {
protected:
    StageTest() { Enter(ShakeHands(server, "ann", scope, 101, "小安"), COFFEE); }

    // Puts the avatar at the place through an event that is fired at once, with no walk in
    // between. Zones and prompts react only as the client is stepped on, so a test has to advance
    // before it looks for them.
    static void StandAt(Vec3 at) {
        Root().Event->FireNow(
            ConstraintPlayPosEvent{.ConstraintPos = at, .ConstraintObjects = ConstraintObject::Player});
    }
    /// In the listening area, in front of the stage; and on the stage.
    static void StandBefore() { StandAt({10.5f, 0, 12.5f}); }
    static void StandOn() { StandAt({10.5f, 0.6f, 18.5f}); }

    // The component is fetched from the entity world on each call, so no test holds on to a
    // pointer across a change of the avatar.
    static PlayerRoomCom& Room() { return *Root().EcsWorld->GetPlayerEntity()->GetComponent<PlayerRoomCom>(); }
    // The uids keep the order of the pool, so a comparison with a list checks the order of the
    // cards too.
    static std::vector<std::string> Anchors() {
        std::vector<std::string> uids;
        for (const auto& anchor : Room().NationalAnchorMemberPool) uids.push_back(anchor.Uid);
        return uids;
    }

    /// Another user on a bare socket, in the coffee shop's listening area.
    std::unique_ptr<sandbox::GameClient> Listener(const std::string& uid, const std::string& nickname = "") {
        // The steps build on each other: the passport signs the connection, the connection tells
        // the voice id, and the space is entered and reported ready before the listening range is
        // asked for. The caller owns the client, and dropping it takes the user offline.
        msg::basePlayer profile;
        profile.set_uid(uid);
        profile.set_nickname(nickname);
        auto client = std::make_unique<sandbox::GameClient>(server.GamePort());
        msg::MsgConnectReq handshake;
        handshake.set_sign(server.IssuePassport(profile));
        // Kept for JoinsTheStagesVoice, which looks the id up by uid and would throw for a user
        // that did not come through here.
        voiceIds[uid] = static_cast<std::uint32_t>(client->AskPast<msg::MsgConnectResp>(handshake).player().voiceid());
        msg::MsgEnterScenceReq enter;
        enter.set_forward(COFFEE);
        client->AskPast<msg::MsgEnterScenceResp>(enter);
        client->AskPast<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq{});
        msg::MsgEnterOpenMcRangeReq listen;
        listen.set_mcid(STAGE_ROOM);
        EXPECT_EQ(client->AskPast<msg::MsgEnterOpenMcRangeResp>(listen).codemsg().code(), 200);
        return client;
    }

    /// The same, who then goes on the stage.
    std::unique_ptr<sandbox::GameClient> Anchor(const std::string& uid, const std::string& nickname = "") {
        auto client = Listener(uid, nickname);
        // With no uid in the request it is about the sender; naming one, as the moderator's test
        // does, is about somebody else.
        msg::MsgOpenMCReq up;
        up.set_want(true);
        EXPECT_EQ(client->AskPast<msg::MsgOpenMCResp>(up).codemsg().code(), 200);
        return client;
    }

    /// The voice of a bare client in the stage's channel, through an engine of its own.
    void JoinsTheStagesVoice(const std::string& uid, sandbox::GameClient& client, bool speaks) {
        // The fixture has one other engine and one other channel, so one bare client at a time can
        // have a voice; a second call would replace the first. An ASSERT that fails in here ends
        // this helper only, and the test that called it runs on.
        msg::MsgAgoraTokenReq request;
        request.set_roomid(STAGE_ROOM);
        const auto token = client.AskPast<msg::MsgAgoraTokenResp>(request);
        ASSERT_EQ(token.codemsg().code(), 200);
        const auto voiceId = voiceIds.at(uid);
        otherEngine = voice::VoiceEngine::Create(server.VoiceAppId(), "127.0.0.1", server.VoicePort());
        otherChannel = otherEngine->CreateChannel(STAGE_ROOM);
        // A client that does not speak still joins and hears, but publishes nothing, so a tone in
        // the channel cannot be its own.
        ASSERT_EQ(otherChannel->Join(token.agoratoken(), "", voiceId, {.publishLocalAudio = speaks}), voice::OK);
        ASSERT_TRUE(WaitFor([&] { return otherChannel->IsJoined() || (Frames(), false); }));
    }

    std::map<std::string, std::uint32_t> voiceIds;
};

TEST_F(StageTest, AUserGoesOnTheStageFromItsPromptIsHeardAndStepsDownAgain) {
    StandOn();
    Advance(0.5f);
    EXPECT_FALSE(user.Sees("_showText")) << "no prompt before a step in the listening area off the stage";
    StandBefore();
    // The stage has to be known as the current room before she steps up, since the prompt depends
    // on having been in the listening area first.
    ASSERT_TRUE(AdvanceUntil([] { return Room().nationalRoomID == STAGE_ROOM; }));
    Advance(0.1f);
    StandOn();
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("上麦？"); }));
    StandBefore();
    ASSERT_TRUE(AdvanceUntil([&] { return !user.Sees("上麦？"); })) << "stepping off closes the prompt";
    StandOn();
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("上麦？"); }));
    EXPECT_TRUE(user.Sees("台上的人说话，附近的人都听得到"));
    user.Tap("_yesBtn");

    // The list on the client and the members of the voice channel are awaited one after the other,
    // because the push and the join arrive on separate ways.
    ASSERT_TRUE(AdvanceUntil([] { return Anchors() == std::vector<std::string>{"ann"}; }));
    ASSERT_TRUE(AdvanceUntil([&] { return server.VoiceMembers(STAGE_ROOM).size() == 1; }));
    EXPECT_EQ(Room().NationalVoiceRoomState, PlayerRoomCom::VoiceRoomState::Joined);
    EXPECT_TRUE(user.Sees("anchorBar"));
    EXPECT_THAT(user.Find("anchorListRoot").Children(), SizeIs(1)) << "her card";
    Advance(1);
    EXPECT_FALSE(user.Sees("下麦？")) << "staying on the stage opens no new prompt";

    // Ben, who stands in the listening area, hears her, and her card shows her speaking.
    const auto ben = Listener("ben");
    JoinsTheStagesVoice("ben", *ben, false);
    Talk(0.7f);
    // Ann's voice is looked for at 440 and the other engine's at 660, so a strength tells who is
    // heard and neither side can be taken for the other.
    EXPECT_GT(OtherHears().Strength(440), HEARD);
    EXPECT_TRUE(user.Sees("voiceOpen"));
    // There is one card in the bar, so this button is the one on her own card. The same tap mutes
    // and, further down, opens the voice again.
    user.Tap("voiceListenBut");
    Talk(0.5f);
    EXPECT_LT(OtherHears().Strength(440), UNHEARD) << "her own card mutes her";
    EXPECT_TRUE(user.Sees("voiceClose"));
    EXPECT_FALSE(user.Sees("voiceOpen"));
    user.Tap("voiceListenBut");
    Talk(0.5f);
    EXPECT_GT(OtherHears().Strength(440), HEARD);
    EXPECT_FALSE(user.Sees("voiceClose"));

    StandBefore();
    // Time has to pass between the two moves. Both take effect at once, so without it the client
    // would see her on the stage throughout and have no reason for a new prompt.
    Advance(0.2f);
    StandOn();
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("下麦？"); }));
    EXPECT_TRUE(user.Sees("下麦后，台下就听不到你了"));
    EXPECT_FALSE(user.Sees("台上的人说话，附近的人都听得到")) << "that tells of going up";
    user.Tap("_yesBtn");
    // The anchor list empties first and the voice is awaited separately, as she may be off the
    // list while the channel is still being left.
    ASSERT_TRUE(AdvanceUntil([] { return Anchors().empty(); }));
    ASSERT_TRUE(AdvanceUntil([] { return Room().NationalVoiceRoomState == PlayerRoomCom::VoiceRoomState::Exited; }));
    EXPECT_TRUE(AdvanceUntil([&] { return !user.Sees("anchorBar"); }));
    Talk(0.5f);
    EXPECT_LT(OtherHears().Strength(440), UNHEARD) << "not once she is down";
    EXPECT_FALSE(audio.made[0].microphone->isOpen);
}

TEST_F(StageTest, TheStageIsQuieterInsideATeamRoomAndLoudAgainOnceTheUserGoesOnIt) {
    Root().KV->SetInt("MicOpen", 0);  // she says nothing in the room, where nobody would hear her
    const auto ben = Anchor("ben");
    JoinsTheStagesVoice("ben", *ben, true);
    StandBefore();
    ASSERT_TRUE(AdvanceUntil([] { return Room().NationalVoiceRoomState == PlayerRoomCom::VoiceRoomState::Joined; }));
    Talk(0.7f);
    // The strength in front of the stage is the measure for the two later ones, which are compared
    // as ratios and so do not depend on the absolute level.
    const double loud = AnnHears().Strength(660);
    EXPECT_GT(loud, HEARD);

    // Cai stands beside her in the listening area, and a release of the joystick puts the two into a room.
    const auto cai = Listener("cai");
    msg::MsgPosReq step;
    msg::easyPos at;
    // Positions travel in thousandths, and the message's second coordinate is the world's z: 11700
    // and 12500 are x 11.7 and z 12.5. Ann stands at x 10.5 and the same z, so the two are 1.2
    // apart.
    at.set_posx(11700);
    at.set_posy(12500);
    *step.add_allpos() = at;
    ASSERT_EQ(cai->AskPast<msg::MsgPosResp>(step).codemsg().code(), 200);
    auto* caiAvatar = Root().EcsWorld->GetEntityByNetID("cai");
    ASSERT_TRUE(AdvanceUntil([&] {
        // The avatar is looked up again on each pass, since it may not exist yet on the first ones
        // and may still be on its way when it does.
        caiAvatar = Root().EcsWorld->GetEntityByNetID("cai");
        return caiAvatar && glm::distance(caiAvatar->GetSceneObject().Position(), Vec3(11.7f, 0, 12.5f)) < 0.1f;
    }));
    GameJoystick::Init()->Joystick->moveEnded();
    ASSERT_TRUE(AdvanceUntil([] { return Room().IsTemaRoom(); }));
    Talk(0.7f);
    // Passes from 0.22 to 0.38 of the loud strength, around the 0.3 that a volume of 30 of 100
    // gives.
    EXPECT_NEAR(AnnHears().Strength(660) / loud, 0.3, 0.08) << "at 30 of 100";

    // Going on the stage ends her room at once, and the stage is loud again.
    Advance(0.1f);
    StandOn();
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("上麦？"); }));
    user.Tap("_yesBtn");
    // Nothing tells the server here that she leaves the room; the answer to the stage's prompt
    // alone has to end it.
    ASSERT_TRUE(AdvanceUntil([] { return !Room().IsTemaRoom(); }));
    Talk(0.7f);
    EXPECT_NEAR(AnnHears().Strength(660) / loud, 1, 0.15);
}

TEST_F(StageTest, AUserPutOnTheStageByAModeratorSpeaks) {
    // Dou keeps the stage occupied, so that Ann's client has a voice to join as a listener before
    // she is put up herself.
    const auto dou = Anchor("dou");
    const auto ben = Listener("ben");
    JoinsTheStagesVoice("ben", *ben, false);
    StandBefore();
    ASSERT_TRUE(AdvanceUntil([] { return Room().NationalVoiceRoomState == PlayerRoomCom::VoiceRoomState::Joined; }));
    Talk(0.5f);
    EXPECT_LT(OtherHears().Strength(440), UNHEARD) << "a listener";
    // The privilege comes before the request, because Ben asks on behalf of Ann and not for
    // himself.
    server.GrantPrivilege("ben");
    msg::MsgOpenMCReq force;
    force.mutable_req()->set_uid("ann");
    force.set_want(true);
    ASSERT_EQ(ben->AskPast<msg::MsgOpenMCResp>(force).codemsg().code(), 200);
    // The two are Dou, who was there from the start, and Ann.
    ASSERT_TRUE(AdvanceUntil([] { return Anchors().size() == 2; }));
    Talk(0.7f);
    EXPECT_GT(OtherHears().Strength(440), HEARD) << "the answer that she did not ask for makes her a speaker";
}

TEST_F(StageTest, ARefusedStageVoiceIsTriedAgainAfterAPauseAndToldOnce) {
    const auto ben = Anchor("ben");
    std::vector<std::string> toasts;
    Root().Event->Subscribe<ToastEvent>(&scope, [&](const ToastEvent& shown) { toasts.push_back(shown.ToastMsg); });
    const sandbox::Status refused{4403, "不能加入语音哦"};
    // A forced status is used up by one reply, so the next one is set after each refusal has been
    // seen. After the last refusal none is set, and the following request gets a real token.
    server.ForceStatus<msg::MsgAgoraTokenResp>(refused);
    StandBefore();
    // Two joins of the stage's channel, each with all the retries of its token.
    std::vector<double> refusedAt;
    // One join asks once and then repeats TOKEN_RETRIES times. With 3 retries, for instance, a
    // join would meet 4 refusals and the two joins 8.
    for (int refusal = 1; refusal <= 2 * (VoiceComponent::TOKEN_RETRIES + 1); ++refusal) {
        ASSERT_TRUE(AdvanceUntil([&] {
            // Taking the errors empties the log, so a refusal is counted once, at the time of the
            // pass that finds it. The wait wants the exact count, so two refusals in one pass
            // would fail it.
            for (const auto& error : log.TakeErrors()) {
                EXPECT_THAT(error, HasSubstr("获取Token失败"));
                refusedAt.push_back(Time::Now());
            }
            return std::ssize(refusedAt) == refusal;
        }));
        if (refusal < 2 * (VoiceComponent::TOKEN_RETRIES + 1)) server.ForceStatus<msg::MsgAgoraTokenResp>(refused);
    }
    for (std::size_t i = 1; i < refusedAt.size(); ++i) {
        // The gaps are compared across the border between the two joins as well, so the second
        // join may not start sooner than a retry would. The 0.05 allows for the time being read
        // once per pass.
        EXPECT_GE(refusedAt[i] - refusedAt[i - 1], VoiceComponent::TOKEN_RETRY_SECONDS - 0.05) << i;
    }
    EXPECT_THAT(toasts, ElementsAre("不能加入语音哦"));
    EXPECT_TRUE(AdvanceUntil([] { return Room().NationalVoiceRoomState == PlayerRoomCom::VoiceRoomState::Joined; }));
}

TEST_F(StageTest, AFullStageIsRefusedBeforeAnythingIsSent) {
    const auto ben = Anchor("ben"), cai = Anchor("cai"), dou = Anchor("dou");
    // She has to know of all three anchors before she steps up, since the refusal rests on the
    // list that her client holds.
    StandBefore();
    ASSERT_TRUE(AdvanceUntil([] { return Anchors().size() == 3; }));
    StandOn();
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("上麦？"); }));
    user.Tap("_yesBtn");
    // No time is advanced after the tap, so the toast can only come from the client's own check
    // and not from an answer of the server.
    EXPECT_THAT(Toasts(), ElementsAre("台上太拥挤了，等会来吧"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("National Anchor Member Max")));
    Advance(0.5f);
    EXPECT_THAT(Anchors(), SizeIs(3));
}

TEST_F(StageTest, AwayFromTheListeningAreaTheKeptBarFollowsTheStageUntilItEmpties) {
    struct Leaving {
        const char* name;
        // The client is passed by reference to its owner, because going offline means destroying
        // it, while stepping down only uses it.
        std::function<void(std::unique_ptr<sandbox::GameClient>&)> leave;
    };
    const Leaving ways[] = {
        {"steps down",
         [](std::unique_ptr<sandbox::GameClient>& anchor) {
             msg::MsgOpenMCReq down;
             down.set_want(false);
             anchor->AskPast<msg::MsgOpenMCResp>(down);
         }},
        {"goes offline", [](std::unique_ptr<sandbox::GameClient>& anchor) { anchor.reset(); }},
    };
    for (int row = 0; row < std::ssize(ways); ++row) {
        SCOPED_TRACE(ways[row].name);
        // The row's number is part of the uid, so the second row brings users of its own, ben1
        // after ben0, whom the server has not met.
        auto ben = Anchor("ben" + std::to_string(row));
        StandBefore();
        ASSERT_TRUE(AdvanceUntil([] {
            return Anchors().size() == 1 && Room().NationalVoiceRoomState == PlayerRoomCom::VoiceRoomState::Joined;
        }));
        StandAt({30, 0, 5});
        // The point lies outside the listening area, so the current room is cleared, while the
        // voice and its bar are kept for as long as somebody is on the stage.
        ASSERT_TRUE(AdvanceUntil([] { return Room().nationalRoomID.empty(); }));
        Advance(0.5f);
        EXPECT_THAT(Anchors(), SizeIs(1)) << "the stage is still heard";

        // While she still hears it, the stage's changes reach her bar.
        auto cai = Anchor("cai" + std::to_string(row));
        ASSERT_TRUE(AdvanceUntil([] { return Anchors().size() == 2; }));
        ways[row].leave(ben);
        ASSERT_TRUE(AdvanceUntil([&] { return Anchors() == std::vector{"cai" + std::to_string(row)}; }));
        msg::MsgOpenMCReq down;
        down.set_want(false);
        cai->AskPast<msg::MsgOpenMCResp>(down);
        // The voice has to be left as well as the list emptied. If Dou went up sooner, his push
        // would still be shown in the bar and the check below would fail.
        ASSERT_TRUE(AdvanceUntil([] { return Anchors().empty() && !Root().Voice->IsInPubMicVoiceRoom(); }));

        // Once the stage is empty she hears it no more, and a stage that fills again waits for her return.
        auto dou = Anchor("dou" + std::to_string(row));
        Advance(0.5f);
        EXPECT_THAT(Anchors(), IsEmpty());
        // Dou's push reaches a client with no current stage, which logs this one error and adds no
        // anchor.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("nationalRoomID Is Null")));
        StandBefore();
        ASSERT_TRUE(AdvanceUntil([] { return Anchors().size() == 1; }));
        // Clears the stage for the next row, which counts on finding exactly one anchor after its
        // own Ben has gone up.
        dou->AskPast<msg::MsgOpenMCResp>(down);
        ASSERT_TRUE(AdvanceUntil([] { return Anchors().empty(); }));
    }
}

TEST_F(StageTest, AStageWhoseVoiceWasNotYetJoinedIsLetGoOnceTheUserWalksOutOfItsArea) {
    StandBefore();
    ASSERT_TRUE(AdvanceUntil([] { return Room().nationalRoomID == STAGE_ROOM; }));
    Advance(0.2f);
    // Ben goes on the stage just as she walks out: his push comes in the frame that finds her outside.
    bool walkedOut = false;
    const auto release = Root().Net->Listen<msg::MsgOpenMCPush>(&scope, [&walkedOut] {
        // The first push moves her and later ones change nothing, so she is not carried off again
        // when the test brings her back. The flag is set in the same step in which it is read.
        if (std::exchange(walkedOut, true)) return;
        StandAt({30, 0, 5});
    });
    const auto ben = Anchor("ben");
    ASSERT_TRUE(AdvanceUntil([&] { return walkedOut && Room().nationalRoomID.empty(); }));
    // The listener writes to a local flag, so it is taken off as soon as it has done its work.
    release();
    EXPECT_EQ(Room().NationalVoiceRoomState, PlayerRoomCom::VoiceRoomState::DoNothing) << "never joined";

    // A join that was wrongly started would need some time to show, so a second passes before the
    // checks that nothing happened.
    Advance(1);
    EXPECT_THAT(log.TakeErrors(), IsEmpty()) << "nothing to join, and nothing tried";
    EXPECT_THAT(Anchors(), IsEmpty());
    EXPECT_FALSE(user.Sees("anchorBar")) << "no bar for a stage she does not hear";
    EXPECT_THAT(server.VoiceMembers(STAGE_ROOM), IsEmpty());

    StandBefore();
    ASSERT_TRUE(AdvanceUntil([] {
        return Anchors() == std::vector<std::string>{"ben"} &&
               Room().NationalVoiceRoomState == PlayerRoomCom::VoiceRoomState::Joined;
    })) << "back in the area, she hears the stage";
    EXPECT_TRUE(user.Sees("anchorBar"));
}

TEST_F(StageTest, APrivilegedUserLocksResetsAndTakesOthersOffWithoutMovingHerself) {
    const auto ben = Anchor("ben", "小贝");
    StandBefore();
    ASSERT_TRUE(AdvanceUntil([] { return Anchors().size() == 1; }));
    EXPECT_FALSE(user.Sees("LockBtn"));
    server.GrantPrivilege("ann");
    // No new step into the area is made here, so the button has to appear from the change of
    // privilege alone.
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("LockBtn"); })) << "made privileged while the bar is open";
    user.Tap("LockBtn");
    ASSERT_TRUE(AdvanceUntil([&] { return !Toasts().empty(); }));
    EXPECT_THAT(Toasts(), ElementsAre("锁定麦克风成功"));
    ASSERT_TRUE(AdvanceUntil([] { return Room().IsMicBlock; }));
    EXPECT_FLOAT_EQ(user.Find("LockImage").Get<Color>("tint").a, 1);

    // A made-up room id, which the server does not know, serves as a marker: if the dialog's
    // answer were taken for her own going up or down, it would be cleared. It is emptied again
    // below so that the rest does not run with a false room.
    Room().teamRoomID = "a room";
    user.Press(user.CentreOf("voiceListenBut"));
    // Holding the button for 1.2 seconds asks whether to take the anchor down, where a short tap
    // on it mutes the voice.
    Advance(1.2f);
    user.Release();
    ASSERT_EQ(Dialog(), "将小贝下麦？");
    Answer("确定");
    ASSERT_TRUE(AdvanceUntil([] { return Anchors().empty(); }));
    // Gives a late handler of the answer the time to end the room, so that the check after it
    // means something.
    Advance(0.3f);
    EXPECT_EQ(Room().teamRoomID, "a room") << "the answer about Ben does not end her room";
    Room().teamRoomID.clear();

    user.Tap("ResetBtn");
    ASSERT_EQ(Dialog(), "是否重置咖啡馆?");
    Answer("确定");
    ASSERT_TRUE(AdvanceUntil([] { return !Room().IsMicBlock; }));
    EXPECT_THAT(Toasts(), Contains("重置咖啡馆成功!"));
}

TEST_F(StageTest, TheBarLeavesTheStageAndTheFacesOnItFreeWhereverTheUserStandsByIt) {
    const auto ben = Anchor("ben"), cai = Anchor("cai"), dou = Anchor("dou");
    StandBefore();
    ASSERT_TRUE(AdvanceUntil([] { return Anchors().size() == 3; }));
    server.GrantPrivilege("ann");
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("LockBtn"); }));
    Advance(0.5f);  // the bar takes the width of its three cards

    // The stage's floor and its step, and head height over the floor, as the camera sees them.
    std::vector<Vec3> stage;
    for (int across = 0; across <= 10; ++across) {
        // The eleven columns run from x 7.4 to 7.4 + 10 * 0.62 = 13.6, and the nine rows from z
        // 16.5 to 20.5. At three heights that makes 297 points.
        const float x = 7.4f + 0.62f * static_cast<float>(across);
        for (int deep = 0; deep <= 8; ++deep) {
            for (const float y : {0.6f, 1.6f, 2.6f}) stage.push_back({x, y, 16.5f + 0.5f * static_cast<float>(deep)});
        }
        // The step is narrower than the floor: the columns from 8.64 to 12.36 fall on it, which
        // adds seven points.
        if (x > 8.2f && x < 12.8f) stage.push_back({x, 0.3f, 15.9f});
    }
    struct Box {
        std::string name;
        Vec2 min, max;
    };
    const auto boxOf = [&](const char* name) {
        const auto item = user.Find(name);
        // The screen position is that of the pivot, so the lower corner is found by going back by
        // the pivot's share of the size. An item 200 wide with its pivot in the middle at 500
        // reaches from 400 to 600.
        const Vec2 min = item.ScreenPosition() - item.Pivot() * item.Size();
        return Box{name, min, min + item.Size()};
    };
    const auto overlap = [](const Box& one, const Box& other) {
        // The comparisons are strict, so boxes that share only an edge do not count as meeting.
        return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
    };
    for (const auto& box : {boxOf("anchorBar"), boxOf("LockBtn"), boxOf("ResetBtn")}) {
        for (const auto& other : {boxOf("joystick"), boxOf("noticeBut"), boxOf("celebrityBtn"), boxOf("bubbleMsgBtn")})
            EXPECT_FALSE(overlap(box, other)) << box.name << " meets " << other.name;
    }
    // In front, at either side and behind it at either end of the listening area; and on it.
    for (const Vec3 place : {Vec3{10.5f, 0, 10.8f}, Vec3{10.5f, 0, 15.4f}, Vec3{4, 0, 11}, Vec3{17, 0, 11},
                             Vec3{4, 0, 20}, Vec3{17, 0, 20}, Vec3{10.5f, 0.6f, 17}, Vec3{8, 0.6f, 20.2f}}) {
        SCOPED_TRACE(fmt::format("standing at {:.1f} {:.1f}", place.x, place.z));
        StandAt(place);
        Advance(1);
        // The boxes are measured again at each place and not kept from above, so a bar that moves
        // with the user's position is judged where it then is.
        for (const auto& box : {boxOf("anchorBar"), boxOf("LockBtn"), boxOf("ResetBtn")}) {
            // The covered points are collected before the check, so that a failure names them
            // together and shows which part of the stage is hidden.
            std::vector<std::string> covered;
            for (const Vec3 point : stage) {
                const Vec3 seen = Camera::Main()->WorldToScreen(point);
                if (seen.x > box.min.x && seen.x < box.max.x && seen.y > box.min.y && seen.y < box.max.y)
                    covered.push_back(fmt::format("{:.1f} {:.1f} {:.1f}", point.x, point.y, point.z));
            }
            EXPECT_THAT(covered, IsEmpty()) << box.name;
        }
    }
}

}  // namespace
}  // namespace vantoro
