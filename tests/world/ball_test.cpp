/*
 * Sends scripted server pushes to the pitch and checks how the ball answers: where it stands,
 * whether it rolls, when it falls under physics and which goal effects light up. Path, Parked and
 * Goal build the pushes; a path is then walked as frames run, while a goal or a parked path stages
 * a show that unfolds over seconds of Advance. The fixture stores no ball: its helpers look it up
 * by net ID at each call, so they follow a ball that was removed and made again, but need one to
 * exist.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/near.h"
#include "world/components/foot_ball_com.h"
#include "world/components/place_com.h"
#include "world/square_fixture.h"
#include "world/systems/football/foot_ball_trigger.h"

namespace vantoro {
namespace {

constexpr char BALL[] = "soccerball";
const Vec3 SHOW_POINT{8.14f, 3.5f, 49.3f};

// Coordinates travel as whole thousandths and the cast drops the rest, so 45.5 is sent as 45500. A
// point's y becomes the ball's z in the world. The rolls form a list of their own, which may be
// shorter than the points or empty.
msg::MsgSoccerBallPush Path(std::initializer_list<Vec2> points, std::initializer_list<int> rolls = {}) {
    msg::MsgSoccerBallPush push;
    for (const Vec2 point : points) {
        auto& trail = *push.add_trails();
        trail.set_hitpointx(static_cast<int>(point.x * 1000));
        trail.set_hitpointy(static_cast<int>(point.y * 1000));
    }
    for (const int roll : rolls) push.add_frames(roll);
    return push;
}

msg::MsgSoccerBallPush Parked() {
    return Path({{-10, -10}}, {1});
}

msg::MsgSoccerGoalPush Goal() {
    msg::MsgSoccerGoalPush goal;
    goal.set_red(true);
    return goal;
}

/// The ball on the spring square's pitch, from a scripted server.
class BallTest : public InTheSquareTest {
protected:
    static IEntity& Own() { return *Root().EcsWorld->GetPlayerEntity(); }
    // Null until a first path has made the ball, and again once the range is left. The helpers
    // below dereference it unchecked, so a test asserts on it first where that is in doubt.
    static IEntity* Ball() { return Root().EcsWorld->GetEntityByNetID(BALL); }
    static FootBallCom& Com() { return *Ball()->GetComponent<FootBallCom>(); }
    static SceneObject& Object() { return Ball()->GetSceneObject(); }
    // Physics is judged by the component's presence, so false means the body is gone, not that the
    // ball lies still.
    static bool Falls() { return Object().GetComponent<RigidBody>() != nullptr; }
    static float Radius() { return Object().GetComponent<SphereCollider>()->Radius(); }
    static SceneObject& Effect(const char* name) { return *SceneObject::FindInScene("Pitch")->FindDescendant(name); }
    static bool EffectShown(const char* name) { return Effect(name).IsActive(); }
    void Play(const Vec2 at) {
        Deliver(Path({at}));
        Frames();
    }
};

TEST_F(BallTest, APathMovesTheBallAPointAFrameAndRollsItOnlyWhileStepsLast) {
    Deliver(
        Path({{8, 45}, {8, 45.5f}, {8, 46}, {8, 46.5f}, {8, 47}, {8, 47.5f}, {8, 48}, {8, 48.5f}, {8, 49}, {8, 49.5f}},
             {3, 4, 5, 1}));
    ASSERT_NE(Ball(), nullptr) << "the first path makes the ball";
    int rolled = 0;
    while (!Com().BallPos.empty()) {
        // The frame takes the front entries off both queues, so what it is expected to do has to
        // be read beforehand. A used-up roll list counts as 0: the ball still moves but no longer
        // turns.
        const std::size_t left = Com().BallPos.size();
        const Vec3 next = Com().BallPos.front();
        const int roll = Com().BallFrame.empty() ? 0 : Com().BallFrame.front();
        const Quat before = Object().Rotation();
        Frames();
        EXPECT_EQ(Com().BallPos.size(), left - 1) << "a point a frame";
        EXPECT_EQ(Object().Position(), next) << "no easing between points";
        EXPECT_EQ(Object().Rotation() != before, roll >= 2) << "a roll of " << roll;
        rolled += Object().Rotation() != before ? 1 : 0;
    }
    // Three steps, 3, 4 and 5, are large enough to turn the ball. Asking for two leaves room for
    // one being used before the loop starts.
    EXPECT_GE(rolled, 2);
    EXPECT_NEAR(Object().Position().z, 49.5f, 1e-3);
    EXPECT_NEAR(Object().Position().y, FootBallCom::DefFootBallY, 1e-4);
    Frames(2);
    EXPECT_NEAR(Object().Position().z, 49.5f, 1e-3) << "it stops at the path's end";
}

TEST_F(BallTest, AParkedPathOnAFreshBallStagesTheShowOnce) {
    Deliver(Parked());
    ASSERT_NE(Ball(), nullptr);
    EXPECT_EQ(Object().Position(), FootBallCom::DefPos);
    EXPECT_EQ(Com().LastFootBallState(), FootBallState::Goal) << "the show has begun";
    EXPECT_TRUE(Com().BallPos.empty());
    Advance(1.5f);
    Deliver(Parked());
    // Now 3.1 s have passed since the first push but 1.6 s since the second, so a restarted show
    // would not be falling yet.
    Advance(1.6f);
    EXPECT_TRUE(Falls()) << "3 s after the first push: the second did not start the show again";
    EXPECT_FLOAT_EQ(Radius(), FootBallCom::SHOW_RADIUS);
    EXPECT_LT(Object().Position().z, SHOW_POINT.z + 1);
    EXPECT_GT(Object().Position().z, SHOW_POINT.z - 1);
    Advance(0.5f);
    EXPECT_LT(Object().Position().y, 3.4f) << "it drops under physics";
    Advance(1.6f);
    EXPECT_FALSE(Falls()) << "5 s on the physics ends";
    EXPECT_FLOAT_EQ(Radius(), FootBallCom::PLAY_RADIUS);
}

TEST_F(BallTest, AGoalParksTheBallAndPlaysTheEffectAtItsEnd) {
    struct Case {
        float z;
        bool up, below;
    };
    for (const auto& [z, up, below] : {Case{50, true, false}, Case{45, false, true}, Case{47, false, false}}) {
        SCOPED_TRACE(z);
        // Hidden by hand, so that effects lit in one case cannot satisfy the next.
        for (const char* effect : {"UpRightEffect", "UpLeftEffect", "BelowRightEffect", "BelowLeftEffect"}) {
            Effect(effect).SetActive(false);
        }
        // The ball must reach z before the goal comes, because the goal parks it at DefPos at once
        // and the effect depends on where it was.
        Play({8, z});
        Deliver(Goal());
        EXPECT_EQ(EffectShown("UpRightEffect") && EffectShown("UpLeftEffect"), up);
        EXPECT_EQ(EffectShown("BelowRightEffect") && EffectShown("BelowLeftEffect"), below);
        EXPECT_EQ(Object().Position(), FootBallCom::DefPos);
        EXPECT_EQ(Com().LastFootBallState(), FootBallState::Goal);
        // Outlasts the 5 s show, so the next case begins after its end.
        Advance(5.1f);
    }
    EXPECT_TRUE(Toasts().empty()) << "the goal toast is for players";
    Own().GetComponent<PlaceCom>()->CurPlayerPlace = PlayerPlace::FootBall;
    Deliver(Goal());
    EXPECT_THAT(Toasts(), Contains("球进了!"));
}

TEST_F(BallTest, ASecondGoalRestartsTheWaitForTheEnd) {
    Play({8, 50});
    Deliver(Goal());
    Advance(2.5f);
    Deliver(Goal());
    // That is 5.7 s after the first goal and 3.2 s after the second: past the old end, inside the
    // new fall.
    Advance(3.2f);
    EXPECT_TRUE(Falls()) << "the first goal's end, due 5 s after it, did not stop the second show";
    Advance(1.9f);
    EXPECT_FALSE(Falls());
    EXPECT_EQ(Com().LastFootBallState(), FootBallState::Normal) << "5 s after the second goal";
}

TEST_F(BallTest, AMovingPathEndsTheShow) {
    Play({8, 50});
    Deliver(Goal());
    Advance(3.5f);
    ASSERT_TRUE(Falls());
    Deliver(Path({{8, 47}, {8, 47.2f}}));
    Frames();
    EXPECT_EQ(Com().LastFootBallState(), FootBallState::Normal);
    EXPECT_NEAR(Object().Position().z, 47.2f, 1e-3);
    EXPECT_FALSE(Falls());
    EXPECT_FLOAT_EQ(Radius(), FootBallCom::PLAY_RADIUS);
    // Carries the clock to 5.5 s after the goal, past the moment at which the show would have
    // ended.
    Advance(2);
    EXPECT_FALSE(Falls()) << "the stopped show does not come back";
}

TEST_F(BallTest, ABallTakenAwayDuringTheShowComesBackAsNew) {
    Root().Event->FireNow(EnterSGRangeReqEvent{.IsEnter = true});
    Play({8, 50});
    Deliver(Goal());
    Advance(3.5f);
    ASSERT_TRUE(Falls());
    Root().Event->FireNow(EnterSGRangeReqEvent{.IsEnter = false});
    Frames();
    EXPECT_EQ(Ball(), nullptr) << "leaving the range takes the ball away";
    Advance(3);

    Play({8, 46});
    ASSERT_NE(Ball(), nullptr);
    EXPECT_FALSE(Falls());
    EXPECT_FLOAT_EQ(Radius(), FootBallCom::PLAY_RADIUS);
    // Nil, where a finished show leaves Normal, tells a new component from the old one.
    EXPECT_EQ(Com().CurFootBallState(), FootBallState::Nil);
    Advance(3);
    EXPECT_NEAR(Object().Position().z, 46, 1e-3) << "no routine of the old show moves it";
}

TEST_F(BallTest, ATouchReportsWhereTheAvatarStands) {
    Play({8, 46});
    auto* trigger = Object().GetComponentInChildren<FootBallTrigger>();
    ASSERT_NE(trigger, nullptr);
    // Both values are cut toward zero: 3210.9 becomes 3210, and -0.9 becomes 0 where rounding down
    // would give -1. The avatar's z is sent as hitpointy.
    trigger->SoccerHitReq({3.2109f, 0, -0.0009f});
    const auto hit = NextRequest<msg::MsgSoccerHitReq>();
    EXPECT_EQ(hit.req().uid(), UID);
    EXPECT_EQ(hit.hitpoint().hitpointx(), 3210);
    EXPECT_EQ(hit.hitpoint().hitpointy(), 0);
    Reply(hit, msg::MsgSoccerHitResp{}, 4563);
    EXPECT_FALSE(Toasts().empty());
    EXPECT_NEAR(Object().Position().z, 46, 1e-3);
}

}  // namespace
}  // namespace vantoro
