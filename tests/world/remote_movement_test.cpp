/*
 * Follows another player's avatar from the position pushes that arrive for it to the walk seen on
 * screen. A push fills the avatar's position and turn queues in CharacterMoveCom and adds two
 * guessed points beyond its last sample; frames then take points through GetPosPoint and
 * GetRotPoint until nothing is left. The first tests check the queues alone, and the rest use an
 * avatar named mia in a home. Some of those deliver pushes over the connection and let frames walk
 * them, while others call a controller directly to look at the queues before any frame runs.
 */
#include "support/near.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_move_com.h"
#include "world/components/prop_model_com.h"
#include "world/space_fixture.h"
#include "world/systems/character_move_controller.h"

namespace vantoro {
namespace {

struct Pose {
    float x, z, yaw;
};

// Positions and yaw go out as whole thousandths, and the wire's posy carries world z. The cast
// truncates, so a sample can lose up to a thousandth.
msg::MsgPosPush Push(const std::string& uid, const std::vector<Pose>& samples) {
    msg::MsgPosPush push;
    push.set_uid(uid);
    for (const auto& [x, z, yaw] : samples) {
        auto& pose = *push.add_allpos();
        pose.set_posx(static_cast<int>(x * 1000));
        pose.set_posy(static_cast<int>(z * 1000));
        pose.set_rotation(static_cast<int>(yaw * 1000));
    }
    return push;
}

/// Ten samples a fixed step apart, walking along +x from (x, z).
std::vector<Pose> Walk(float x, float z, float spacing = 0.08f) {
    std::vector<Pose> samples;
    // Counting from 1 leaves out the starting point: Walk(1, 1) runs from x 1.08 to 1.8.
    for (int i = 1; i <= 10; ++i) samples.push_back({x + spacing * static_cast<float>(i), z, 90});
    return samples;
}

// Takes the queue by value, so emptying it leaves the avatar's own queue as it was.
std::vector<Vec3> Drain(PoseQueue<Vec3> queue) {
    std::vector<Vec3> points;
    for (; !queue.empty(); queue.pop()) points.push_back(queue.front());
    return points;
}

TEST(CharacterMoveComTest, AQueueThatIsNeverEmptiedKeepsItsOrderAsItMovesUp) {
    PoseQueue<float> queue;
    std::vector<float> taken;
    for (int i = 0; i < 100; ++i) {
        queue.push(static_cast<float>(i));
        // Pops on two pushes out of three. The 34 multiples of 3 below 100 pop nothing, so 34
        // values are left, and the queue holds at least one after every round.
        if (i % 3 != 0) {
            taken.push_back(queue.front());
            queue.pop();
        }
    }
    EXPECT_EQ(queue.size(), 34u);
    for (; !queue.empty(); queue.pop()) taken.push_back(queue.front());
    for (std::size_t i = 0; i < taken.size(); ++i) ASSERT_EQ(taken[i], static_cast<float>(i));
}

TEST(CharacterMoveComTest, TakingAPointCatchesUpOnLongQueuesAndOnceIdle) {
    struct Case {
        int queued;
        bool isIdle;
        float taken;
        std::size_t left;
    };
    // At 24 queued points a walking avatar skips the first twelve: it takes 12 and leaves 13 to
    // 23, eleven points. With 23 it skips none. An idle avatar skips to its last two points, so of
    // five it takes 3 and leaves one.
    for (const auto& [queued, isIdle, taken, left] : {Case{24, false, 12, 11}, Case{23, false, 0, 22},
                                                      Case{5, true, 3, 1}, Case{2, true, 0, 1}, Case{1, true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << queued << (isIdle ? " idle" : " walking"));
        CharacterMoveCom move;
        for (int i = 0; i < queued; ++i) move.CharacterPosQueue.push(Vec3(static_cast<float>(i)));
        EXPECT_EQ(move.GetPosPoint(isIdle), Vec3(taken));
        EXPECT_EQ(move.CharacterPosQueue.size(), left);
        EXPECT_FALSE(move.PrognosisMove);
    }

    CharacterMoveCom move;
    // Turns follow the same rule for long queues: 24 queued gives 12 and leaves eleven.
    for (int i = 0; i < 24; ++i) move.CharacterRotQueue.push(static_cast<float>(i));
    EXPECT_EQ(move.GetRotPoint(), 12.0f);
    EXPECT_EQ(move.CharacterRotQueue.size(), 11u);
    move.CharacterRotQueue.clear();
    // With an empty queue the answer is LastRot, or nothing while that is unset.
    EXPECT_EQ(move.GetRotPoint(), std::nullopt);
    move.LastRot = 30;
    EXPECT_EQ(move.GetRotPoint(), 30.0f);

    // Then the guessed points, then the target, then nothing: only an idle one starts the countdown.
    move.CompensatePosQueue.push(Vec3(7));
    EXPECT_EQ(move.GetPosPoint(false), Vec3(7));
    move.LastPos = Vec3(8);
    EXPECT_EQ(move.GetPosPoint(true), Vec3(8));
    move.LastPos.reset();
    EXPECT_EQ(move.GetPosPoint(false), std::nullopt);
    // The idle call above still had LastPos to return, so it did not start the countdown. That
    // takes both an idle avatar and nothing left to walk to.
    EXPECT_FALSE(move.PrognosisMove);
    EXPECT_EQ(move.GetPosPoint(true), std::nullopt);
    EXPECT_TRUE(move.PrognosisMove);
}

/// In a home with one other user, "mia", standing at (1, 0, 1).
class RemoteMovementTest : public SpaceChangeTest {
protected:
    RemoteMovementTest() {
        EnterHome();
        AppearInSpace({Player("mia", 1000, 1000, 0)});
        Advance(0.2f);  // it came standing, and is stood idle
    }

    // Fires the state change directly, so it takes effect without a message from the server.
    static void Say(CharacterAnimEnum state) {
        msg::simpleSyncBlock block;
        block.set_ssbtype(2);
        block.set_key(1);
        block.set_value(static_cast<int>(state));
        Root().Event->FireNow(ChangeBasicsStateEvent{.UID = "mia", .Ssb = block});
    }

    static IEntity& Mia() { return *Root().EcsWorld->GetEntityByNetID("mia"); }
    static CharacterMoveCom& Move() { return *Mia().GetComponent<CharacterMoveCom>(); }
    static CharacterAniCom& Ani() { return *Mia().GetComponent<CharacterAniCom>(); }
    static Vec3 Where() { return Mia().GetSceneObject().Position(); }

    /// A controller of its own, so that what a push queues can be seen before any frame walks it.
    CharacterMoveController controller;
};

TEST_F(RemoteMovementTest, AStraightBatchIsWalkedOnToTwoGuessedPointsAndEndsThere) {
    Deliver(Push("mia", Walk(1, 1)));
    Advance(0.1f);
    EXPECT_GT(Where().x, 1.2f) << "it walks at once";
    EXPECT_LT(Where().x, 1.8f);
    Advance(1);
    // The last sample is at x 1.8, and two guessed steps of 0.08 lead on to 1.96.
    EXPECT_THAT(Where(), IsNear({1.96f, 0, 1}, 0.1f)) << "it stops within 0.1 of its last point";
    EXPECT_THAT(Mia().GetSceneObject().Forward(), IsNear({1, 0, 0}, 0.1f)) << "turned to the samples' heading";
    EXPECT_THAT(Move().characterPos, IsNear(Where()));
    EXPECT_NEAR(Move().characterRot.y, 90, 5);
    EXPECT_TRUE(Move().CharacterPosQueue.empty() && Move().CompensatePosQueue.empty());
    EXPECT_FALSE(Move().LastPos);

    // Far samples are walked towards at walking speed, not jumped to.
    const float from = Where().x;
    Deliver(Push("mia", {{9, 1, 90}}));
    Advance(0.5f);
    // Two units in half a second is a walking speed of 4 a second. The sample at x 9 is still far
    // ahead.
    EXPECT_NEAR(Where().x, from + 2, 0.05f);
}

TEST_F(RemoteMovementTest, APushQueuesBehindWhatIsLeftAndGuessesFromItsOwnSamples) {
    controller.OnOtherPlayerMove(Push("mia", {{2, 2, 10}, {3, 2, 20}, {4, 2, 30}}));
    Move().LastPos = Vec3(5);
    Move().LastRot = 5;
    controller.OnOtherPlayerMove(Push("mia", {{5, 5, 40}, {5, 5.9f, 50}}));
    // Positions are appended, three and then two, while turns are replaced, so the heading follows
    // the newest batch.
    EXPECT_EQ(Drain(Move().CharacterPosQueue).size(), 5u);
    EXPECT_EQ(Move().CharacterRotQueue.size(), 2u) << "the turns still pending are dropped";
    EXPECT_EQ(Move().CharacterRotQueue.front(), 40);
    // The expected points fit a step of one ninth of the way from the batch's first sample to its
    // last, however many samples it has: 0.9 / 9 = 0.1, giving z 6.0 and 6.1. Ten samples 0.08
    // apart give 0.72 / 9 = 0.08 by the same rule.
    EXPECT_THAT(Drain(Move().CompensatePosQueue), ElementsAre(IsNear({5, 0, 6}), IsNear({5, 0, 6.1f})));
    EXPECT_FALSE(Move().LastPos || Move().LastRot);

    controller.OnOtherPlayerMove(Push("mia", {{7, 8, 0}}));
    // A single sample spans no distance, so both guesses repeat it. They also replace the earlier
    // guesses, since two points are left and not four.
    EXPECT_THAT(Drain(Move().CompensatePosQueue), ElementsAre(IsNear({7, 0, 8}), IsNear({7, 0, 8})));
}

TEST_F(RemoteMovementTest, PushesThatCannotBeAppliedAreReportedOrLeftAlone) {
    std::vector<std::pair<int, std::string>> reported;
    Root().Event->Subscribe<VantoExceptionEvent>(
        &controller, [&](const VantoExceptionEvent& e) { reported.emplace_back(e.code, e.describe); });
    controller.OnOtherPlayerMove(Push("", {{1, 1, 0}}));
    controller.OnOtherPlayerMove(Push("leo", {{1, 1, 0}}));
    Frames();
    EXPECT_THAT(reported, ElementsAre(Pair(400, "位置移动服务端返回uid为空"),
                                      Pair(400, "本地数据没有 leo 的玩家，但是服务端push了位置信息")));

    // No samples, or a seat that shares the avatars' ids: nothing to walk, and what is queued stays.
    controller.OnOtherPlayerMove(Push("mia", {{2, 2, 0}}));
    controller.OnOtherPlayerMove(Push("mia", {}));
    // Both come from the push before. The empty push returned without clearing them.
    EXPECT_EQ(Move().CompensatePosQueue.size(), 2u);
    Root().EcsWorld->CreateEntity(5, {}, "seat-1")->RemoveComponent<PropModelCom>();
    controller.OnOtherPlayerMove(Push("seat-1", {{2, 2, 0}}));
    Frames();
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(RemoteMovementTest, AForcedPoseEmptiesTheQueuesAndPlacesTheAvatarAtOnce) {
    Deliver(Push("mia", Walk(1, 1)));
    // Stops partway through the walk, so there are queued points for the forced pose to discard.
    Advance(0.05f);
    Root().Event->FireNow(ConstraintPlayPosEvent{.ConstraintPos = {3, 0, 4},
                                                 .ConstraintObjects = ConstraintObject::Character,
                                                 .UID = "mia",
                                                 .ConstraintRot = {0, 180, 0}});
    // Read without running a frame, since the pose is applied while the event is being fired.
    EXPECT_THAT(Where(), IsNear({3, 0, 4}));
    EXPECT_THAT(Mia().GetSceneObject().Forward(), IsNear({0, 0, -1}));
    EXPECT_TRUE(Move().CharacterPosQueue.empty() && Move().CompensatePosQueue.empty() &&
                Move().CharacterRotQueue.empty());
    EXPECT_FALSE(Move().LastPos || Move().LastRot);
    Advance(0.5f);
    EXPECT_THAT(Where(), IsNear({3, 0, 4})) << "nothing left to walk";

    // Mia's uid alone is not enough: the pose must also be marked for a Character.
    Root().Event->FireNow(ConstraintPlayPosEvent{
        .ConstraintPos = {9, 0, 9}, .ConstraintObjects = ConstraintObject::Player, .UID = "mia"});
    EXPECT_THAT(Where(), IsNear({3, 0, 4})) << "a pose for the own avatar";

    // Up onto the stage and down again.
    msg::MsgOpenMCPush stage;
    stage.mutable_base()->set_uid("mia");
    stage.set_posx(6000);
    stage.set_posy(7000);
    stage.set_onstage(true);
    Deliver(stage);
    // Being on the stage raises the avatar by 0.6. Stepping down keeps x and z and returns the
    // height to 0.
    EXPECT_THAT(Where(), IsNear({6, 0.6f, 7}));
    stage.set_onstage(false);
    Deliver(stage);
    EXPECT_THAT(Where(), IsNear({6, 0, 7}));
    // With no base the push names nobody, so the changed posx must not move mia.
    stage.clear_base();
    stage.set_posx(1000);
    Deliver(stage);
    EXPECT_THAT(Where(), IsNear({6, 0, 7}));
    // Outside the stage's listening area the stage itself takes no notice.
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("nationalRoomID Is Null")));
}

TEST_F(RemoteMovementTest, AStoppedAvatarCatchesUpAndTurnsIdleAMomentAfterItsLastPoint) {
    Say(CharacterAnimEnum::run);
    Deliver(Push("mia", Walk(1, 1, 0.3f)));
    // Idle arrives while points are still queued. The avatar keeps its run state until it has
    // walked them, or it would slide along in a standing pose.
    Say(CharacterAnimEnum::idle);
    Frames();
    EXPECT_LE(Move().CharacterPosQueue.size(), 1u) << "all but the last two points dropped, one of them taken";
    EXPECT_EQ(Ani().AniState(), CharacterAnimEnum::run);

    // It reaches its last guessed point, beyond the last sample, and stands idle 0.1 s later.
    for (int frame = 0; frame < 120 && Ani().AniState() == CharacterAnimEnum::run; ++frame) Frames();
    // Ten samples and two guesses at 0.3 each make 3.6 from the start at x 1.
    EXPECT_THAT(Where(), IsNear({1 + 3.6f, 0, 1}, 0.11f));
    EXPECT_EQ(Ani().AniState(), CharacterAnimEnum::idle);
    EXPECT_EQ(Ani().LastAniState, CharacterAnimEnum::run);
    // The flags and timer of the stop are reset, so the next stop starts its own countdown.
    EXPECT_FALSE(Ani().IsIdle || Move().PrognosisMove);
    EXPECT_EQ(Ani().CompensateTimer, 0);
}

TEST_F(RemoteMovementTest, ASeatedAvatarIsNeitherMovedNorTurned) {
    Mia().AddComponent<ChairPosCom>().InteractionID = "sofa";
    Deliver(Push("mia", Walk(1, 1)));
    Advance(1);
    EXPECT_THAT(Where(), IsNear({1, 0, 1}));
    EXPECT_THAT(Mia().GetSceneObject().Forward(), IsNear({0, 0, 1}));

    // The queue was kept while mia sat, so no new push is needed for the walk to start.
    Mia().RemoveComponent<ChairPosCom>();
    Advance(1);
    EXPECT_THAT(Where(), IsNear({1.96f, 0, 1}, 0.1f)) << "it walks its queue once it stands";
}

}  // namespace
}  // namespace vantoro
