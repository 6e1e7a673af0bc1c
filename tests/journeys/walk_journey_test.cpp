/*
 * Drives the avatar with a simulated finger and checks the walk from several sides: the animator's
 * state, the avatar's position and the camera's place. The constructor connects to the sandbox,
 * Arrive waits for a space to be ready, and only then can PushStick move anything. The home test
 * also brings in a second client, which reads from the server's own messages where the avatar was
 * left.
 */
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/screen.h"
#include "framework/core/events/framework_events.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/near.h"
#include "support/travel.h"
#include "world/components/character_model_com.h"

namespace vantoro {
namespace {

/// A signed-in user walks by the stick in a real window, on a sandbox of its own. The walk leaves screenshots.
class WalkJourney : public ClientTest {
protected:
    WalkJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        const auto welcomed = ShakeHands(server, WALKER, scope, MEI);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
    }

    void Arrive(const std::string& space) {
        ASSERT_TRUE(AwaitArrival(space)) << GameSpaceInfo::Instance().GetCurrentSceneCode();
        Advance(0.5f);
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }

    static SceneObject& Me() { return Root().EcsWorld->GetPlayerEntity()->GetSceneObject(); }
    static std::string BodyState() {
        const auto& body = Root().EcsWorld->GetPlayerEntity()->GetComponent<CharacterModelCom>()->body;
        return body->GetComponentInChildren<Animator>()->CurrentState();
    }

    /// A finger on the lower half of the screen, pushed the given way by a quarter of the screen's width.
    void PushStick(Vec2 way) {
        // The finger is still down when this returns, so the avatar walks on while the caller
        // advances time, until the caller releases it. The length of the way scales the push:
        // {0.6, 0.8} has length 1, so on a screen 1000 wide the finger ends 150 to the right and
        // 200 up.
        _finger = screen::Size() * Vec2(0.5f, 0.25f);
        user.Press(_finger);
        for (int i = 1; i <= 8; ++i) user.MoveTo(_finger + way * (screen::Size().x * 0.25f * i / 8));
    }

    // Declared before the scope, so the server is destroyed after it.
    sandbox::Sandbox server{{.stateDir = folder / "sandbox"}};
    Scope scope;
    Vec2 _finger{0};
};

TEST_F(WalkJourney, TheStickWalksTheAvatarRoundTheHomeUnderTheCameraAndTheServerKeepsWhereItStopped) {
    SceneStateTool::MsgEnterScenceReq(WALKER_HOME);
    Arrive(WALKER_HOME);
    EXPECT_EQ(BodyState(), "Idle");
    Screenshot("walk_home_standing");

    PushStick({0.6f, 0.8f});
    Advance(0.7f);
    EXPECT_EQ(BodyState(), "Walk");
    Screenshot("walk_home_walking");
    Advance(0.6f);
    user.Release();
    Advance(0.5f);
    EXPECT_EQ(BodyState(), "Idle");
    const Vec3 stopped = Me().Position();
    EXPECT_GT(stopped.z, 6) << "it walked up the screen";
    EXPECT_GT(stopped.x, 8) << "and to the right";
    // At home the camera follows the avatar's x only up to 11.15: an avatar at 9 has the camera at
    // 9, one at 13 has it at 11.15. In z it stays 12 behind, with no such limit in this check.
    EXPECT_NEAR(Camera::Main()->Object().Position().x, std::min(stopped.x, 11.15f), 0.01f);
    EXPECT_NEAR(Camera::Main()->Object().Position().z, stopped.z - 12, 0.01f);
    Screenshot("walk_home_stopped");

    // Someone who comes in later finds the avatar where it stopped.
    const auto ann = EnterAs(server, "ann", WALKER_HOME);
    std::optional<msg::playerDSV> seen;
    while (!seen) {
        const auto message = ann->NextOfAnyClass();
        // Other messages may come first, and a scene push may list other players, so reading goes
        // on until one names the walker.
        if (const auto* push = dynamic_cast<const msg::MsgScenePush*>(message.get())) {
            for (const auto& player : push->playerlist()) {
                if (player.base().uid() == WALKER) seen = player;
            }
        }
    }
    // The message counts in thousandths and its posy is the scene's z: a posy of 6500 stands for z
    // 6.5.
    EXPECT_NEAR(seen->posx() / 1000.0f, stopped.x, 0.01f);
    EXPECT_NEAR(seen->posy() / 1000.0f, stopped.z, 0.01f);
}

TEST_F(WalkJourney, InTheSquareTheCameraGoesWhereTheAvatarGoes) {
    SceneStateTool::MsgEnterScenceReq(WALKER_HOME);
    Arrive(WALKER_HOME);
    Root().Event->FireNow(GoToSpaceCommand{.colmarID = "101", .townId = "02", .spaceId = "02"});
    Arrive("101-02-02");
    const Vec3 start = Me().Position();
    PushStick({-1, 0});
    Advance(2);
    Screenshot("walk_square_walking");
    user.Release();
    Advance(0.2f);
    EXPECT_LT(Me().Position().x, start.x - 5);
    // Here the camera's x is held against the avatar's own x with no upper limit, unlike in the
    // home.
    EXPECT_NEAR(Camera::Main()->Object().Position().x, Me().Position().x, 0.01f);
}

}  // namespace
}  // namespace vantoro
