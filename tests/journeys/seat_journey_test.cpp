#include <algorithm>

#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/world_events.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/travel.h"
#include "world/components/chair_pos_com.h"
#include "world/components/game_joystick.h"

namespace vantoro {
namespace {

constexpr char SITTER[] = "sitter";
/// A status block that sits an avatar down.
constexpr int ANIMATION_BLOCK = 2, BASIC_ANIMATION = 1, SITTING = 2;

/// A user walks up to a bench of the spring square in a real window, sits down by its button, stands up again and
/// comes back when a neighbour has sat down.
/// Each step leaves a screenshot.
class SeatJourney : public ClientTest {
protected:
    SeatJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        const auto welcomed = ShakeHands(server, SITTER, scope, 102, "坐坐");
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        SceneStateTool::MsgEnterScenceReq(SQUARE);
        EXPECT_TRUE(AwaitArrival(SQUARE));
        Advance(0.5f);
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }

    static IEntity& Me() { return *Root().EcsWorld->GetPlayerEntity(); }

    void StandAt(Vec3 point) {
        Root().Event->FireNow(
            ConstraintPlayPosEvent{.ConstraintPos = point, .ConstraintObjects = ConstraintObject::Player});
        Advance(0.3f);
    }
    /// No seat button hides the name.
    void ExpectDrawnOverTheSeatButtons(const std::string& name) const {
        const auto texts = user.Texts();
        const auto shown = std::ranges::find(texts, name);
        ASSERT_NE(shown, texts.end()) << name;
        EXPECT_EQ(std::count(shown, texts.end(), "坐下"), 0) << name << " is drawn under a seat button";
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    Scope scope;
};

TEST_F(SeatJourney, TheSeatButtonSitsTheAvatarDownAndTheStickStandsItUp) {
    StandAt(BEFORE_THE_BENCH);
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("坐下"); }));
    Advance(0.3f);
    Screenshot("seat_buttons");
    ExpectDrawnOverTheSeatButtons("坐坐");
    user.Tap("坐下");
    ASSERT_TRUE(AdvanceUntil([] { return Me().HasComponent<ChairPosCom>(); }));
    Advance(1);
    EXPECT_FALSE(user.Sees("坐下")) << "no buttons while seated";
    Screenshot("seat_seated");
    const std::string seat = Me().GetComponent<ChairPosCom>()->InteractionID;
    const int group = Me().GetComponent<ChairPosCom>()->GrounpID;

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

    // A neighbour sits down in that seat; the button of the other one leaves the neighbour's name in view.
    msg::basePlayer profile;
    profile.set_uid("bob");
    profile.set_nickname("鲍勃");
    profile.set_model(104);
    server.IssuePassport(profile);
    const auto bob = EnterAs(server, "bob", SQUARE);
    msg::MsgStatusReq sit;
    sit.mutable_ssb()->set_ssbtype(ANIMATION_BLOCK);
    sit.mutable_ssb()->set_key(BASIC_ANIMATION);
    sit.mutable_ssb()->set_value(SITTING);
    sit.mutable_ssb()->set_targetid(seat);
    sit.mutable_ssb()->set_extraint(group);
    EXPECT_EQ(bob->AskPast<msg::MsgStatusResp>(sit).codemsg().code(), 200);
    ASSERT_TRUE(AdvanceUntil([] {
        const auto* neighbour = Root().EcsWorld->GetEntityByNetID("bob");
        return neighbour && neighbour->HasComponent<ChairPosCom>();
    }));
    StandAt(BEFORE_THE_BENCH - Vec3(0, 0, 5));
    StandAt(BEFORE_THE_BENCH);
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("坐下"); }));
    Advance(0.3f);
    Screenshot("seat_beside_a_neighbour");
    ExpectDrawnOverTheSeatButtons("鲍勃");
}

}  // namespace
}  // namespace vantoro
