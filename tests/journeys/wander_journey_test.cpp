/*
 * Turns free move on through the panel that a developer would use, then leaves the stick alone and
 * watches how far the avatar gets. Game time is advanced in small steps so that the whole path is
 * sampled, not just its end. Finally the switch is turned off in code and the avatar has to stand
 * still.
 */
#include "engine/render/camera.h"
#include "framework/core/app_const.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/travel.h"
#include "world/screens/change_effect_panel.h"

namespace vantoro {
namespace {

constexpr char WANDERER[] = "wanderer";
constexpr int KAI = 102;

/// A developer switches free move on in the square, in a real window, and watches the avatar go about by itself.
class WanderJourney : public ClientTest {
protected:
    WanderJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        const auto welcomed = ShakeHands(server, WANDERER, scope, KAI);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
    }
    static Vec3 Where() { return Root().EcsWorld->GetPlayerEntity()->GetSceneObject().Position(); }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox"}};
    Scope scope;
};

TEST_F(WanderJourney, TheFreeMoveSwitchSetsTheAvatarWanderingUnderTheCamera) {
    SceneStateTool::MsgEnterScenceReq(SQUARE);
    ASSERT_TRUE(AwaitArrival(SQUARE));
    Advance(0.5f);
    for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    const Vec3 start = Where();

    Root().UIRoot->Show<ChangeEffectPanel>();
    Advance(0.5f);
    user.Tap("freeMoveToggle");
    Screenshot("wander_switch");
    user.Tap("closeBtn");
    Advance(1);
    Screenshot("wander_whirling");

    // The greatest distance over 120 steps of 0.1, or 12 seconds of game time, is kept, because a
    // wandering avatar may be back near its start when the time is up.
    float farthest = 0;
    for (int tenth = 0; tenth < 120; ++tenth) {
        Advance(0.1f);
        farthest = std::max(farthest, glm::distance(Where(), start));
    }
    Screenshot("wander_later");
    EXPECT_GT(farthest, 4) << "it went about by itself";
    EXPECT_NEAR(Camera::Main()->Object().Position().x, Where().x, 0.01f) << "under the camera";

    // Switched off, it stands, and its last report is answered before the sandbox goes.
    AppConst::SetIsOpenFree(false);
    // The first half second lets the avatar come to a stop; the second shows that it stays there,
    // give or take 0.01.
    Advance(0.5f);
    const Vec3 stopped = Where();
    Advance(0.5f);
    EXPECT_LT(glm::distance(Where(), stopped), 0.01f);
    for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
}

}  // namespace
}  // namespace vantoro
