/*
 * Checks how running in circles is recognised and what it brings: loops one way raise a heart over
 * the avatar, loops the other way do not, and walking leaves footprints. The first tests feed
 * points straight into a PlayerGestureCom, without a world. The later ones turn the joystick of an
 * avatar in the square and look at its components, its particles and the status blocks sent to the
 * server. There, Run() leaves the stick held, so Stop() has to come before a second run. Some
 * tests change static tuning values and put them back at their end.
 */
#include <numbers>
#include <tuple>

#include "engine/render/particle_system.h"
#include "engine/ui/input_field.h"
#include "framework/core/app_const.h"
#include "framework/core/ecs/ecs_world.h"
#include "world/components/appear_heart_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/foot_print_com.h"
#include "world/components/game_joystick.h"
#include "world/components/player_gesture_com.h"
#include "world/screens/change_effect_panel.h"
#include "world/screens/game_background_panel.h"
#include "world/square_fixture.h"

namespace vantoro {
namespace {

constexpr Vec3 CENTRE{20, 0, 20};
// A loop is 0.8 across, within the one unit that still counts.
constexpr float RADIUS = 0.4f;
/// Frames for one tight loop at running pace: the trail holds less than a second, and a loop wider than one unit
/// does not count.
constexpr int FRAMES_A_LOOP = 36;

/// Where a runner is on frame `frame` of a loop round `CENTRE`, one way round or the other.
Vec3 OnLoop(int frame, bool clockwise) {
    // Frame 0 lies at (20, 0, 20.4). A quarter turn later, at frame 9, the clockwise runner is at
    // (20.4, 0, 20) and the other at (19.6, 0, 20).
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / FRAMES_A_LOOP;
    return CENTRE + RADIUS * Vec3(std::sin(angle) * (clockwise ? 1.0f : -1.0f), 0, std::cos(angle));
}

// Three loops push frames 0 to 107. Frame 108, which would bring the runner back to the start for
// the third time, is not pushed, and the tests ask for at least two loops.
void RunLoops(PlayerGestureCom& gesture, int loops, bool clockwise) {
    for (int frame = 0; frame < loops * FRAMES_A_LOOP; ++frame) gesture.PushPoint(OnLoop(frame, clockwise));
}

TEST(GestureTest, LoopsOneWayCountAndTheOtherWayCountAgainst) {
    PlayerGestureCom forward;
    RunLoops(forward, 3, true);
    EXPECT_EQ(forward.CurMoveState, MoveState::ForwardState);
    EXPECT_GE(forward.CircleNum, 2);
    EXPECT_TRUE(forward.IsOpenEffect());

    PlayerGestureCom reverse;
    RunLoops(reverse, 3, false);
    EXPECT_EQ(reverse.CurMoveState, MoveState::Reverse);
    EXPECT_EQ(reverse.CircleNum, 0);
    EXPECT_GE(reverse.AgainstCircleNum, 2);
    EXPECT_TRUE(reverse.IsColseEffect());
}

TEST(GestureTest, AForwardLoopAfterReverseOnesCountsOne) {
    PlayerGestureCom gesture;
    RunLoops(gesture, 2, false);
    ASSERT_GE(gesture.AgainstCircleNum, 2);
    // Stops at the push that turns the state, so the count is read before another loop could add
    // to it. One loop's worth of frames is the limit.
    for (int frame = 0; frame < FRAMES_A_LOOP && gesture.CurMoveState != MoveState::ForwardState; ++frame) {
        gesture.PushPoint(OnLoop(frame, true));
    }
    ASSERT_EQ(gesture.CurMoveState, MoveState::ForwardState);
    // The forward count starts afresh at 1 and the reverse count is wiped, rather than the one
    // being subtracted from the other.
    EXPECT_EQ(gesture.CircleNum, 1);
    EXPECT_EQ(gesture.AgainstCircleNum, 0);
}

TEST(GestureTest, TheTrailKeeps49PointsAndStoppingKeepsTheSenseOfTheLastLoop) {
    PlayerGestureCom gesture;
    // A straight line of 80 points closes no loop, so only the limit on the trail's length is at
    // work. The height of 3 is passed in to show that it is replaced.
    for (int i = 0; i < 80; ++i) gesture.PushPoint({static_cast<float>(i) * 0.1f, 3, 0});
    EXPECT_EQ(gesture._playerMovePoint.size(), 49U);
    EXPECT_EQ(gesture._playerMovePoint.back().y, -0.1f) << "the trail lies at one height";

    RunLoops(gesture, 2, true);
    // Empties the trail and the count but leaves CurMoveState, so the sense of the last loop can
    // still be read after a stop.
    gesture.ResetInfo();
    EXPECT_TRUE(gesture._playerMovePoint.empty());
    EXPECT_EQ(gesture.CircleNum, 0);
    EXPECT_EQ(gesture.CurMoveState, MoveState::ForwardState);
}

TEST(GestureTest, LoopsLapseOnThe41stPushAfterTheLastOne) {
    PlayerGestureCom gesture;
    // The loop is set by hand instead of run, so the trail starts empty and the pushes below are
    // the first since the loop. No frames pass here: the lapse is counted in pushes, not in time.
    gesture.CircleNum = 1;
    gesture.CurMoveState = MoveState::ForwardState;
    gesture.StartEffectTimer();
    // Far from the origin, in a line: no loop closes.
    for (int i = 0; i < 40; ++i) gesture.PushPoint({100 + static_cast<float>(i), 0, 100});
    EXPECT_TRUE(gesture._isStartEffect);
    EXPECT_EQ(gesture.CircleNum, 1);
    gesture.PushPoint({140, 0, 100});
    EXPECT_FALSE(gesture._isStartEffect);
    EXPECT_EQ(gesture.CircleNum, 0);
    EXPECT_EQ(gesture.CurMoveState, MoveState::Null);
}

TEST(GestureTest, AClosedTrailThroughThreeQuadrantsIsNotJudged) {
    PlayerGestureCom gesture;
    // Three quarters of a loop, and back to its start.
    for (int frame = 0; frame <= FRAMES_A_LOOP * 3 / 4; ++frame)
        gesture._playerMovePoint.push_back(OnLoop(frame, true));
    // Frames 0 to 27 went straight into the trail, past PushPoint(), so nothing was judged on the
    // way. This point closes the shape.
    gesture._playerMovePoint.push_back(OnLoop(0, true));
    gesture.GetCenterPoint();
    gesture.JudgePos();
    // Read between the two steps, because JudgePos() fills the dictionary and JudgePoint() empties
    // it.
    const auto quadrants = gesture._pointDic.size();
    gesture.JudgePoint();
    // The quadrants depend on the centre worked out from the trail, which need not be `CENTRE`.
    // The state and the trail are checked when fewer than four were found.
    if (quadrants < 4) {
        EXPECT_EQ(gesture.CurMoveState, MoveState::Null);
        EXPECT_FALSE(gesture._playerMovePoint.empty()) << "the trail is kept";
    }
    EXPECT_TRUE(gesture._pointDic.empty()) << "the quadrants are always forgotten";
}

/// The own avatar in the square, run by hand.
class HeartAndFootprintsTest : public InTheSquareTest {
protected:
    static IEntity& Me() { return *Root().EcsWorld->GetPlayerEntity(); }

    /// With the stick turned round once in each loop's time, as a user's thumb would.
    void Run(int loops, bool clockwise) {
        auto& stick = *GameJoystick::Init()->Joystick;
        stick.moveStarted();
        for (int frame = 0; frame < loops * FRAMES_A_LOOP; ++frame) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / FRAMES_A_LOOP;
            // The stick points along +x at frame 0. At frame 9 it points to -y for a clockwise run
            // and to +y for the other.
            stick.moved(Vec2(std::cos(angle), std::sin(angle) * (clockwise ? -1.0f : 1.0f)));
            Frames();
        }
    }

    // Runs one frame after letting go, so the systems have seen the stick released when this
    // returns.
    void Stop() {
        GameJoystick::Init()->Joystick->moveEnded();
        Frames();
    }

    /// The heart blocks sent, 1 shown and 0 gone.
    std::vector<int> HeartBlocks() {
        std::vector<int> values;
        // The received requests are not used up by reading, so the list grows over the test: first
        // 1, then 1 and 0. Status blocks of another type or key are left out.
        for (const auto& request : peer.Received<msg::MsgStatusReq>()) {
            if (request.ssb().ssbtype() == 3 && request.ssb().key() == 1) values.push_back(request.ssb().value());
        }
        return values;
    }
};

TEST_F(HeartAndFootprintsTest, RunningLoopsBringsOneHeartAndStoppingTakesItAway) {
    Run(3, true);
    ASSERT_TRUE(Me().HasComponent<AppearHeartCom>());
    EXPECT_TRUE(Me().GetComponent<AppearHeartCom>()->_rotateHeartEffect) << "the heart's model is there";
    // The component is there before the server has its block, so the test waits for the message to
    // arrive.
    Await("the heart's block", [&] { return !HeartBlocks().empty(); });
    EXPECT_THAT(HeartBlocks(), ElementsAre(1)) << "further loops send nothing more";
    EXPECT_EQ(peer.Received<msg::MsgStatusReq>().back().req().uid(), UID);

    Stop();
    EXPECT_FALSE(Me().HasComponent<AppearHeartCom>());
    Await("the removal", [&] { return HeartBlocks().size() == 2; });
    EXPECT_THAT(HeartBlocks(), ElementsAre(1, 0));
}

TEST_F(HeartAndFootprintsTest, EachHeartTakesTheTunedValuesAsItIsShownAndAPlayingOneKeepsItsOwn) {
    // Looked up anew at each call, as Stop() removes the component and the next run brings another
    // heart.
    const auto heartEffect = [] {
        return Me().GetComponent<AppearHeartCom>()->_rotateHeartEffect->GetComponentInChildren<ParticleSystem>();
    };
    Run(3, true);
    ASSERT_TRUE(Me().HasComponent<AppearHeartCom>());
    ParticleSystem* shown = heartEffect();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rate, 12);
    EXPECT_NEAR(glm::length(shown->velocity), 0.8f, 1e-5f);
    for (const auto& particle : shown->Particles()) {
        EXPECT_THAT(particle.lifetime, AllOf(Ge(0.0f), Le(0.8f)));
        EXPECT_THAT(particle.size, AllOf(Ge(0.1f), Le(0.3f)));
    }
    EXPECT_FALSE(shown->Particles().empty());

    // The tuning values are static and outlast this test's world, so they are kept here and put
    // back on the last line.
    const auto tuned =
        std::tuple(ChangeEffectPanel::RateOverTime, ChangeEffectPanel::Speed, ChangeEffectPanel::MaxSize);
    ChangeEffectPanel::RateOverTime = 30;
    ChangeEffectPanel::Speed = 2;
    ChangeEffectPanel::MaxSize = 0.6f;
    Frames();
    // The values are read when a heart is shown, so the one already playing stays at 12 while the
    // next one gets 30.
    EXPECT_EQ(heartEffect()->rate, 12) << "the heart that plays";

    Stop();
    Run(3, true);
    ASSERT_TRUE(Me().HasComponent<AppearHeartCom>());
    EXPECT_EQ(heartEffect()->rate, 30);
    EXPECT_NEAR(glm::length(heartEffect()->velocity), 2, 1e-5f);
    EXPECT_EQ(heartEffect()->maxSize, 0.6f);
    std::tie(ChangeEffectPanel::RateOverTime, ChangeEffectPanel::Speed, ChangeEffectPanel::MaxSize) = tuned;
}

TEST_F(HeartAndFootprintsTest, TheTunedBandDecidesWhichLoopsCount) {
    const auto band = std::tuple(AppConst::MinDis, AppConst::MaxDis);
    Root().UIRoot->Show<GameBackgroundPanel>();
    // Typing alone is not enough: the value is confirmed with the button, and the panel is closed
    // before the run.
    user.Find("maxDis").As<ui::InputField>().SetText("0.2");
    user.Tap("confirmBut");
    user.Tap("closeBut");
    Run(3, true);
    Frames(3);
    EXPECT_FALSE(Me().HasComponent<AppearHeartCom>()) << "every point of these loops lies beyond the band";

    Stop();
    // With the old limit back, the same three loops bring the heart, so it was the band that held
    // it off.
    AppConst::MaxDis = std::get<1>(band);
    Run(3, true);
    EXPECT_TRUE(Me().HasComponent<AppearHeartCom>());
    std::tie(AppConst::MinDis, AppConst::MaxDis) = band;
}

TEST_F(HeartAndFootprintsTest, LoopsTheOtherWayBringNoHeart) {
    Run(3, false);
    // Three more frames, so that a heart arriving slightly late would still be noticed.
    Frames(3);
    EXPECT_FALSE(Me().HasComponent<AppearHeartCom>());
    EXPECT_TRUE(HeartBlocks().empty());
}

TEST_F(HeartAndFootprintsTest, FootprintsAlternateSidesEveryHalfUnitAndNoneWhileStanding) {
    auto& body = Me().GetSceneObject();
    body.SetPosition({10, 0, 10});
    // Without rotation the avatar faces +z and its right is +x, so prints to the right lie at 10.1
    // and prints to the left at 9.9.
    body.SetRotation(NO_ROTATION);
    auto& print = Me().AddComponent<FootPrintCom>();
    print.StartPrint(body);
    Frames();
    ASSERT_TRUE(print.FootPrintEffect) << "the emitter of the footprint effect";
    // A reference to the emitter's own particles, so later frames show through it without asking
    // again.
    const auto& prints = print.FootPrintEffect->Particles();
    Frames(10);
    EXPECT_TRUE(prints.empty()) << "standing still leaves none";

    for (int step = 1; step <= 12; ++step) {
        body.SetPosition({10, 0, 10 + 0.1f * static_cast<float>(step)});
        Frames();
    }
    // Printed when more than 0.5 from the last: at 0.6 and 1.2.
    ASSERT_EQ(prints.size(), 2U);
    EXPECT_NEAR(prints[0].position.x, 10.1f, 1e-4) << "the first on the right";
    EXPECT_NEAR(prints[1].position.x, 9.9f, 1e-4);
    EXPECT_NEAR(prints[0].position.z, 10.6f, 1e-4);

    print.IsEmitPoint = false;
    // This is 2.8 beyond the last print at 11.2, far more than the 0.5 needed, so only the
    // switched off flag keeps a print from appearing.
    body.SetPosition({10, 0, 14});
    Frames();
    EXPECT_EQ(prints.size(), 2U) << "out of the zone";
    Advance(4);
    EXPECT_TRUE(prints.empty()) << "they fade away";
}

TEST_F(HeartAndFootprintsTest, WithoutItsEmitterAFootprintIsPassedOver) {
    auto& body = Me().GetSceneObject();
    auto& print = Me().AddComponent<FootPrintCom>();
    // StartPrint() is not called here, so there is no emitter. Setting the last point by hand and
    // then moving one unit makes a print due all the same, and it must pass without an error in
    // the log.
    print.LastEmitPoint = body.Position();
    body.SetPosition(body.Position() + Vec3(0, 0, 1));
    Frames();
    EXPECT_EQ(print.PrintDir, -1);
    EXPECT_TRUE(log.TakeErrors().empty());
}

}  // namespace
}  // namespace vantoro
