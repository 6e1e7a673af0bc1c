#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/world_events.h"
#include "sandbox/sandbox.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/travel.h"
#include "world/components/chair_pos_com.h"
#include "world/components/game_joystick.h"

namespace vantoro {
namespace {

constexpr char ME[] = "sitter";
constexpr char SQUARE[] = "101-02-02";
/// Before the bench that faces the spring square's spawn point, which the server puts at (24, 31.8).
const Vec3 BEFORE_THE_BENCH{24, 0, 30.6f};

/// A user walks up to a bench of the spring square in a real window, sits down by its button and stands up again.
/// Each step leaves a screenshot.
class SeatJourney : public ClientTest {
protected:
    SeatJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        const auto welcomed = ShakeHands(server, ME, scope, 102, "坐坐");
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        SceneStateTool::MsgEnterScenceReq(SQUARE);
        EXPECT_TRUE(AwaitArrival(SQUARE));
        Advance(0.5f);
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }

    static IEntity& Me() { return *Root().EcsWorld->GetPlayerEntity(); }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    Scope scope;
};

TEST_F(SeatJourney, TheSeatButtonSitsTheAvatarDownAndTheStickStandsItUp) {
    Root().Event->FireNow(
        ConstraintPlayPosEvent{.ConstraintPos = BEFORE_THE_BENCH, .ConstraintObjects = ConstraintObject::Player});
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("坐下"); }));
    Advance(0.3f);
    Screenshot("seat_buttons");
    user.Tap("坐下");
    ASSERT_TRUE(AdvanceUntil([] { return Me().HasComponent<ChairPosCom>(); }));
    Advance(1);
    EXPECT_FALSE(user.Sees("坐下")) << "no buttons while seated";
    Screenshot("seat_seated");

    auto& stick = *GameJoystick::Init()->Joystick;
    stick.moveStarted();
    stick.moved(Vec2(0, 1));
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("站起?"); }));
    stick.moveEnded();
    Screenshot("seat_stand_question");
    user.Tap("好的");
    ASSERT_TRUE(AdvanceUntil([] { return !Me().HasComponent<ChairPosCom>(); }));
    Advance(0.5f);
    Screenshot("seat_stood");
}

}  // namespace
}  // namespace vantoro
