/*
 * Drives the own avatar through the real home with its joystick and checks where it goes, what it
 * reports to the server and how the camera follows. Steps runs fixed steps one by one, so the
 * tests can count samples exactly: ten make up a batch, and the fixture's Settle leaves each test
 * at the start of a fresh one. NextRequest hands out the requests in turn, so a report that should
 * not have gone out would be met by the next expectation and fail it.
 */
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/screen.h"
#include "support/near.h"
#include "world/components/chair_pos_com.h"
#include "world/components/place_com.h"
#include "world/components/player_room_com.h"
#include "world/walk_fixture.h"

namespace vantoro {
namespace {

TEST_F(WalkTest, AWalkIsReportedInBatchesOfTenStepsAndStandingStillIsNot) {
    Stick().moved(Vec2(0, 0.3f));  // pushed a little: the speed is the same
    Steps(10);
    auto report = NextRequest<msg::MsgPosReq>();
    EXPECT_EQ(report.req().uid(), UID);
    EXPECT_EQ(report.allpos(0).uid(), "");
    std::vector<Matcher<Sample>> walked;
    // A sample is taken before the move of its step: the first is the start, 4000, and the tenth
    // 4000 + 9 * 80 = 4720. The tenth move ends at 4800, which the next batch shows.
    for (int step = 0; step < 10; ++step) walked.push_back(IsSample(Sample{7500, 4000 + 80 * step, 0, 0}));
    EXPECT_THAT(Samples(report), ElementsAreArray(walked));

    // Let go: the next step stands still, and the batch tells where it stopped.
    Stick().moveEnded();
    Steps(10);
    EXPECT_THAT(Samples(NextRequest<msg::MsgPosReq>()), Each(IsSample(Sample{7500, 4800, 0, 0})));
    EXPECT_THAT(Where(), IsNear({7.5f, 0, 4.8f}));

    // A batch that stood still is dropped; an immediate report goes out regardless.
    Steps(10);
    // Had the batch that stood still been sent, the request read next would hold ten samples
    // instead of this single one.
    Root().Event->FireNow(PushPlayerPosEvent{});
    EXPECT_THAT(Samples(NextRequest<msg::MsgPosReq>()), ElementsAre(IsSample(Sample{7500, 4800, 0, 0})));

    // Turning on the spot is a move.
    Me().GetSceneObject().SetRotation(FromEuler({0, 90, 0}));
    Steps(10);
    EXPECT_THAT(Samples(NextRequest<msg::MsgPosReq>()), Each(IsSample(Sample{7500, 4800, 0, 90000})));
}

TEST_F(WalkTest, TheAvatarTurnsTowardsItsWayAndWallsStopIt) {
    Stick().moved(Vec2(-1, 0));
    Advance(0.05f);
    // Turning left from 0 runs down from 360 towards 270, so a yaw a little below 360 is a turn
    // that has just begun.
    const float yaw = Me().GetSceneObject().EulerAngles().y;
    EXPECT_GT(yaw, 300) << "turning left";
    EXPECT_LT(yaw, 355) << "but not all at once";
    // From 7.5 to 1.35 is 6.15 units, about 77 steps of 0.08; the rest of the time the avatar
    // pushes against the wall.
    Advance(3);
    EXPECT_THAT(Me().GetSceneObject().Forward(), IsNear({-1, 0, 0}));
    EXPECT_THAT(Where(), IsNear({1.35f, 0, 4}, 0.05f)) << "against the left wall";
    EXPECT_TRUE(Me().GetSceneObject().GetComponent<CharacterController>()->IsGrounded());
}

TEST_F(WalkTest, OffTheGroundItFallsUnlessItIsBeyondTheWalkableQuarter) {
    auto& avatar = Me().GetSceneObject();
    // Each pair holds a start and the expected end. Only the first has both x and z positive and
    // comes down to height 0; with a negative x or a negative z the avatar stays at height 3.
    for (const auto& [from, to] : {std::pair{Vec3(22, 3, 5), Vec3(22, 0, 5)},
                                   {Vec3(-8, 3, 5), Vec3(-8, 3, 5)},
                                   {Vec3(22, 3, -5), Vec3(22, 3, -5)}}) {
        // The sums 27, -3 and 17 differ, so a failure tells which pair it belongs to.
        SCOPED_TRACE(from.x + from.z);
        avatar.SetPosition(from);
        Advance(2);
        EXPECT_THAT(Where(), IsNear(to));
    }
}

TEST_F(WalkTest, AForcedPoseSkipsOneStepAndTheNextBatchHoldsOnlyWhatCameAfter) {
    // Six samples are taken, which leaves four steps until the batch is due. The forced pose below
    // discards the six but does not restart the countdown.
    Steps(6);
    Root().Event->FireNow(ConstraintPlayPosEvent{.ConstraintPos = {3, 0, 6},
                                                 .ConstraintObjects = ConstraintObject::Character,
                                                 .UID = "mia",
                                                 .ConstraintRot = {0, 90, 0}});
    EXPECT_THAT(Where(), IsNear({7.5f, 0, 4})) << "another avatar's pose";

    // This pose carries no uid and still applies to the own avatar, because it is addressed to the
    // Player and not to a Character.
    Root().Event->FireNow(ConstraintPlayPosEvent{
        .ConstraintPos = {10, 0, 6}, .ConstraintObjects = ConstraintObject::Player, .ConstraintRot = {0, 90, 0}});
    EXPECT_THAT(Where(), IsNear({10, 0, 6}));
    EXPECT_EQ(Me().GetComponent<CharacterMoveCom>()->characterPos, Vec3(10, 0, 6));
    Steps(5);  // one passed over, then the four left on the countdown
    EXPECT_THAT(Samples(NextRequest<msg::MsgPosReq>()),
                ElementsAre(IsSample(Sample{10000, 6000, 0, 90000}), IsSample(Sample{10000, 6000, 0, 90000}),
                            IsSample(Sample{10000, 6000, 0, 90000}), IsSample(Sample{10000, 6000, 0, 90000})));

    // The public microphone puts its anchors on the stage, and others' places are not the user's business.
    msg::MsgOpenMCPush onStage;
    onStage.mutable_base()->set_uid("mia");
    onStage.set_posx(5000);
    onStage.set_posy(8000);
    onStage.set_onstage(true);
    Deliver(onStage);
    EXPECT_THAT(Where(), IsNear({10, 0, 6}));
    onStage.mutable_base()->set_uid(UID);
    Deliver(onStage);
    // The message's posx and posy, in thousandths, become x and z: 5000 and 8000 give 5 and 8. The
    // height of 0.6 is not in the message.
    EXPECT_THAT(Where(), IsNear({5, 0.6f, 8}));
    // Outside the stage's listening area the stage itself takes no notice.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("nationalRoomID Is Null"), HasSubstr("nationalRoomID Is Null")));
}

TEST_F(WalkTest, OnThePitchAMoveGoesOutEveryFifthStepUnlessLocked) {
    Me().GetComponent<PlaceCom>()->CurPlayerPlace = PlayerPlace::FootBall;
    Steps(10);
    const auto move = NextRequest<msg::MsgSoccerMoveReq>();
    EXPECT_EQ(move.req().uid(), UID);
    EXPECT_EQ(std::tuple(move.sm().posx(), move.sm().posy(), move.sm().posz(), move.sm().rotation()),
              std::tuple(7500, 4000, 0, 0));
    // Ten steps hold two moves, one for each five; this takes the second off the queue.
    NextRequest<msg::MsgSoccerMoveReq>();

    Root().Event->FireNow(FootBallMoveLockEvent{.IsLock = true});
    Steps(10);
    Root().Event->FireNow(PushPlayerPosEvent{});
    EXPECT_EQ(NextRequest<msg::MsgPosReq>().allpos_size(), 1) << "no samples are kept on the pitch";
    // The count covers the whole test, so the two moves from before the lock are still in it and
    // the ten locked steps have added none.
    EXPECT_THAT(peer.Received<msg::MsgSoccerMoveReq>(), SizeIs(2)) << "none while locked";

    Root().Event->FireNow(FootBallMoveLockEvent{.IsLock = false});
    Steps(5);
    msg::MsgSoccerMoveResp refused;
    refused.mutable_codemsg()->set_codemsg("慢一点");
    Reply(NextRequest<msg::MsgSoccerMoveReq>(), refused, 4500);
    Frames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("SoccerMoveResp:4500")));
    EXPECT_THAT(Toasts(), ElementsAre("慢一点"));
}

TEST_F(WalkTest, ASeatedAvatarIsNeitherWalkedNorSampledNorAnimatedByTheStick) {
    Me().AddComponent<ChairPosCom>();
    Stick().moveStarted();
    Stick().moved(Vec2(1, 0));
    // Enough for two full batches, had the seated avatar been sampled.
    Steps(20);
    EXPECT_THAT(Where(), IsNear({7.5f, 0, 4}));
    Root().Event->FireNow(PushPlayerPosEvent{});
    EXPECT_EQ(NextRequest<msg::MsgPosReq>().allpos_size(), 1);
    EXPECT_THAT(peer.Received<msg::MsgStatusReq>(), IsEmpty());

    // Standing up, the stick that was pushed while seated does not count.
    Me().RemoveComponent<ChairPosCom>();
    Steps(5);
    EXPECT_THAT(Where(), IsNear({7.5f, 0, 4}));
}

TEST_F(WalkTest, TheCameraFollowsWithinTheLimitsOfEachKindOfSpace) {
    struct Row {
        const char* town;
        float low, high;
    };
    auto& avatar = Me().GetSceneObject();
    auto& camera = Camera::Main()->Object();
    // The limits bound the camera's x. An avatar at -5 or 60 puts it at the low or the high end;
    // the last row's limits are those very values, so there it simply follows. The other axes keep
    // a fixed offset: 0.5 + 13 = 13.5 and 30 - 12 = 18.
    for (const auto& [town, low, high] :
         {Row{"01", 3.83f, 11.15f}, Row{"03", 3.53f, 36.54f}, Row{"04", 3.93f, 8}, Row{"02", -5, 60}}) {
        SCOPED_TRACE(town);
        GameSpaceInfo::Instance().CurrentTownId = town;
        for (const float x : {-5.0f, 60.0f}) {
            avatar.SetPosition({x, 0.5f, 30});
            // A frame of no length updates the camera without game time passing, so the avatar
            // stays where it was put.
            engine->Frame(0);
            EXPECT_THAT(camera.Position(), IsNear({x < 0 ? low : high, 13.5f, 18}));
        }
        // An x of 7 lies within the limits of all four rows, so the camera stands right behind the
        // avatar.
        avatar.SetPosition({7, 0, 4});
        engine->Frame(0);
        EXPECT_THAT(camera.Position(), IsNear({7, 13, -8}));
        EXPECT_THAT(camera.EulerAngles(), IsNear({47.291f, 0, 0}));
    }

    // An anchor of the coffee shop's stage sees it from a fixed spot, and nowhere else.
    auto& room = *Me().GetComponent<PlayerRoomCom>();
    // Another user as anchor leaves the own camera following; it takes both the own uid on the
    // list and town 03 to fix it.
    room.AddNationalAnchorMember({.Uid = "mia"});
    GameSpaceInfo::Instance().CurrentTownId = "03";
    engine->Frame(0);
    EXPECT_THAT(camera.Position(), IsNear({7, 13, -8}));
    room.AddNationalAnchorMember({.Uid = UID});
    engine->Frame(0);
    EXPECT_THAT(camera.Position(), IsNear({10.46f, 13.08f, 4.8264f}));
    EXPECT_THAT(camera.EulerAngles(), IsNear({47.291f, 0, 0}));
    GameSpaceInfo::Instance().CurrentTownId = "01";
    engine->Frame(0);
    EXPECT_THAT(camera.Position(), IsNear({7, 13, -8}));
    GameSpaceInfo::Instance().CurrentTownId = "03";
    room.RemoveNationalAnchorMember(UID);
    engine->Frame(0);
    EXPECT_THAT(camera.Position(), IsNear({7, 13, -8}));
    room.RemoveAllNationalAnchorMember();  // anchors outside any listening area are not the stage's

    camera.SetActive(false);
    // One error for each of the two frames without an active camera.
    Frames(2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Main Camera Is Nell!"), HasSubstr("Main Camera Is Nell!")));
}

TEST_F(WalkTest, AFingerDraggedOffTheScreensWalksTheAvatarUpTheScreen) {
    const Vec2 rest = Vec2(260, 420) * screen::PixelsPerUnit();
    EXPECT_LT(glm::distance(user.CentreOf("joystick"), rest), 1) << "waiting in the corner";
    const Vec2 from(560, 700);
    user.Press(from);
    // Ten moves of 30 take the finger 300 up from where it pressed.
    for (int i = 1; i <= 10; ++i) user.MoveTo(from + Vec2(0, 30.0f * i));
    EXPECT_LT(glm::distance(user.CentreOf("joystick"), from), 1) << "under the finger";
    Advance(1);
    EXPECT_GT(Where().z, 7.5f);
    EXPECT_NEAR(Where().x, 7.5f, 0.01f);
    user.Release();
    const float stopped = Where().z;
    Advance(0.5f);
    EXPECT_FLOAT_EQ(Where().z, stopped);
    EXPECT_LT(glm::distance(user.CentreOf("joystick"), rest), 1);

    // A frozen stick takes no finger; freezing it twice changes nothing.
    auto& holder = *GameJoystick::Init();
    int ends = 0;
    const Scope counting;
    Stick().moveEnded.Add(&counting, [&] { ++ends; });
    // The stick is already active, so setting it again must not end a movement.
    holder.SetJoystickActivated(true);
    EXPECT_EQ(ends, 0);
    holder.SetJoystickActivated(false);
    user.Drag(from, {0, 300});
    EXPECT_FLOAT_EQ(Where().z, stopped);
    holder.SetJoystickActivated(true);
    user.Drag(from, {0, 300});
    EXPECT_GT(Where().z, stopped);
    // A single end over the freeze, the thaw and both drags.
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace vantoro
