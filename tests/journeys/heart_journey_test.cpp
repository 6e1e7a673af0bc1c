/*
 * Takes one avatar through two effects in turn, in a window joined to a sandbox server. The
 * constructor signs the user in and waits for arrival in the square, so the test can take the
 * player entity and the joystick as ready. The test then drives the joystick's own signals frame
 * by frame: circles until the heart component is there, then a steady walk with printing switched
 * on. Ending the move must take the heart away while the footprint particles remain.
 */
#include <numbers>

#include "framework/core/ecs/ecs_world.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/travel.h"
#include "world/components/appear_heart_com.h"
#include "world/components/foot_print_com.h"
#include "world/components/game_joystick.h"

namespace vantoro {
namespace {

constexpr char RUNNER[] = "runner";

/// A user runs tight loops in the square of a real window until the heart comes out, then walks on leaving
/// footprints. Each leaves a screenshot.
class HeartJourney : public ClientTest {
protected:
    HeartJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        const auto welcomed = ShakeHands(server, RUNNER, scope, 103, "跑跑");
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        SceneStateTool::MsgEnterScenceReq(SQUARE);
        EXPECT_TRUE(AwaitArrival(SQUARE));
        Advance(0.5f);
        // Errors of this one kind are accepted on arrival; any other fails the test before its
        // first step.
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    Scope scope;
};

TEST_F(HeartJourney, LoopsBringTheHeartAndSoftGroundKeepsFootprints) {
    auto& me = *Root().EcsWorld->GetPlayerEntity();
    auto& stick = *GameJoystick::Init()->Joystick;
    stick.moveStarted();
    for (int frame = 0; frame < 36 * 4; ++frame) {
        // One turn takes 36 frames, 10 degrees each, and the loop makes four. At frame 9 the angle
        // is a quarter turn and the stick points to (0, -1).
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / 36;
        stick.moved(Vec2(std::cos(angle), -std::sin(angle)));
        Frames();
    }
    ASSERT_TRUE(me.HasComponent<AppearHeartCom>());
    Screenshot("heart");

    me.AddComponent<FootPrintCom>().StartPrint(me.GetSceneObject());
    // The stick is still held from the loops, so the walk needs no second moveStarted.
    for (int frame = 0; frame < 90; ++frame) {
        stick.moved(Vec2(0.3f, 1));
        Frames();
    }
    stick.moveEnded();
    Advance(0.3f);
    EXPECT_FALSE(me.HasComponent<AppearHeartCom>()) << "stopping takes the heart away";
    ASSERT_TRUE(me.GetComponent<FootPrintCom>()->FootPrintEffect);
    EXPECT_GE(me.GetComponent<FootPrintCom>()->FootPrintEffect->Particles().size(), 8U);
    Screenshot("footprints");
}

}  // namespace
}  // namespace vantoro
