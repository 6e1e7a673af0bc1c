#include "engine/physics/rigid_body.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/world_events.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/travel.h"
#include "world/components/foot_ball_com.h"
#include "world/components/game_joystick.h"
#include "world/components/place_com.h"

namespace vantoro {
namespace {

constexpr char STRIKER[] = "striker";
constexpr char KEEPER[] = "keeper";
constexpr char BALL[] = "soccerball";
/// Of the spring square's pitch.
const Vec3 KICK_OFF{8.14f, 0, 49.3f};
const Vec3 ENTRY_POINT{15.44f, 0, 47.5f};

template <class T>
std::vector<T> Of(const std::vector<std::unique_ptr<IMessage>>& messages) {
    std::vector<T> wanted;
    for (const auto& message : messages) {
        if (const auto* push = dynamic_cast<const T*>(message.get())) wanted.push_back(*push);
    }
    return wanted;
}

/// A user walks onto the spring square's pitch in a real window, joins the red side and kicks the ball into the high
/// goal; a second user, on a plain socket, sees the same ball, joins blue and scores in the low goal, which the first
/// sees. Each step leaves a screenshot.
class FootballJourney : public ClientTest {
protected:
    FootballJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        const auto welcomed = ShakeHands(server, STRIKER, scope, 104, "小前锋");
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        SceneStateTool::MsgEnterScenceReq(SQUARE);
        EXPECT_TRUE(AwaitArrival(SQUARE));
        Advance(0.5f);
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
        Root().Event->Subscribe<ToastEvent>(&scope, [this](const ToastEvent& toast) {
            if (toast.ToastMsg == "球进了!") ++goals;
        });
    }

    static IEntity& Me() { return *Root().EcsWorld->GetPlayerEntity(); }
    static IEntity* Ball() { return Root().EcsWorld->GetEntityByNetID(BALL); }
    static bool EffectShown(const char* name) {
        return SceneObject::FindInScene("Pitch")->FindDescendant(name)->IsActive();
    }

    /// The keeper's reply, passing over the pushes before it.
    template <class Resp>
    Resp KeeperAsks(const IMessage& request) {
        keeper->socket.Write(*EncodeFrame(request));
        for (;;) {
            const auto message = keeper->NextOfAnyClass();
            if (const auto* reply = dynamic_cast<const Resp*>(message.get())) return *reply;
        }
    }

    void StandAt(Vec3 at) {
        Root().Event->FireNow(
            ConstraintPlayPosEvent{.ConstraintPos = at, .ConstraintObjects = ConstraintObject::Player});
        Advance(0.3f);
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    Scope scope;
    std::unique_ptr<sandbox::GameClient> keeper;
    /// The goal toasts shown.
    int goals = 0;
};

TEST_F(FootballJourney, AGoalForEachSideSeenByBothUsers) {
    msg::basePlayer profile;
    profile.set_uid(KEEPER);
    profile.set_model(105);
    profile.set_nickname("守门员");
    server.IssuePassport(profile);  // known from now on, with this look
    keeper = EnterAs(server, KEEPER, SQUARE);
    KeeperAsks<msg::MsgEnterSGRangeResp>(msg::MsgEnterSGRangeReq());

    StandAt(ENTRY_POINT);
    ASSERT_TRUE(AdvanceUntil([] { return Ball() != nullptr; })) << "coming near shows the ball";
    EXPECT_THAT(Ball()->GetSceneObject().Position(), testing::Field(&Vec3::z, FloatNear(KICK_OFF.z, 0.01f)));
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("上场踢球"); })) << "the entry point's prompt";
    Screenshot("football_entry");
    user.Tap("上场踢球");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("红队"); }));
    Screenshot("football_sides");
    user.Tap("红队");
    ASSERT_TRUE(AdvanceUntil([] { return Me().GetComponent<PlaceCom>()->CurPlayerPlace == PlayerPlace::FootBall; }));

    // Behind the ball, running at it towards the high goal.
    StandAt(KICK_OFF - Vec3(0, 0, 1.6f));
    auto& stick = *GameJoystick::Init()->Joystick;
    stick.moveStarted();
    ASSERT_TRUE(AdvanceUntil([&] {
        stick.moved(Vec2(0, 1));
        return !Ball()->GetComponent<FootBallCom>()->BallPos.empty();
    })) << "the touch kicks the ball";
    stick.moveEnded();
    Advance(0.5f);
    Screenshot("football_kick");
    ASSERT_TRUE(AdvanceUntil([this] { return goals == 1; }));
    EXPECT_THAT(Toasts(), Contains("球进了!"));
    EXPECT_TRUE(EffectShown("UpRightEffect"));
    EXPECT_FALSE(EffectShown("BelowRightEffect"));
    Advance(0.6f);
    Screenshot("football_goal_red");
    // Back towards the low goal, out of the way of the kick-off, which would kick the ball again.
    StandAt({11, 0, 41});
    auto heard = keeper->Drain();
    ASSERT_FALSE(Of<msg::MsgSoccerBallPush>(heard).empty()) << "the keeper saw the kick";
    const auto seenGoals = Of<msg::MsgSoccerGoalPush>(heard);
    ASSERT_EQ(seenGoals.size(), 1U);
    EXPECT_TRUE(seenGoals[0].red());

    // The show drops the ball 3 s after the goal, unless the server's kick-off, a second later, came first.
    Advance(2.4f);
    Screenshot("football_show");
    // The keeper hears the kick-off, which puts the ball back on its spot. The server's clock is real time: on a busy
    // machine the kick-off may already be among what the keeper heard above.
    const auto isKickOff = [](const msg::MsgSoccerBallPush& path) {
        return path.trails_size() == 1 && path.trails(0).hitpointy() == 49300;
    };
    for (bool kickedOff = std::ranges::any_of(Of<msg::MsgSoccerBallPush>(heard), isKickOff); !kickedOff;) {
        const auto message = keeper->NextOfAnyClass();
        const auto* path = dynamic_cast<const msg::MsgSoccerBallPush*>(message.get());
        kickedOff = path && isKickOff(*path);
    }
    ASSERT_TRUE(AdvanceUntil([] {
        return std::abs(Ball()->GetSceneObject().Position().z - KICK_OFF.z) < 0.01f &&
               !Ball()->GetSceneObject().GetComponent<RigidBody>();
    })) << "the kick-off";

    msg::MsgEnterSoccerGroundReq join;
    join.set_red(false);
    EXPECT_EQ(KeeperAsks<msg::MsgEnterSoccerGroundResp>(join).codemsg().code(), 200);
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("VS") && user.Sees("守门员"); })) << "both sides in the HUD";
    Screenshot("football_hud");
    user.Tap("守门员");
    ASSERT_TRUE(AdvanceUntil([this] { return user.Sees("加好友"); })) << "a stranger's icon offers to make friends";
    Screenshot("football_hud_stranger");
    msg::MsgSoccerHitReq hit;
    hit.mutable_hitpoint()->set_hitpointx(8140);
    hit.mutable_hitpoint()->set_hitpointy(50300);
    keeper->socket.Write(*EncodeFrame(hit));
    ASSERT_TRUE(AdvanceUntil([this] { return goals == 2; })) << "the keeper's kick scores in the low goal";
    EXPECT_TRUE(EffectShown("BelowRightEffect"));
    EXPECT_LT(Ball()->GetSceneObject().Position().z, 0) << "parked";
    Advance(0.6f);
    Screenshot("football_goal_blue");
    const auto later = Of<msg::MsgSoccerGoalPush>(keeper->Drain());
    ASSERT_EQ(later.size(), 1U);
    EXPECT_FALSE(later[0].red());
}

}  // namespace
}  // namespace vantoro
