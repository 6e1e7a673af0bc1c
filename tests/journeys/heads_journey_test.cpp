/*
 * Takes a user from home to the square and back, and checks which names float over the avatars at
 * each end. Names reads the labels from the UI tree and OwnAvatar finds where to tap, while Arrive
 * waits for each space and checks the errors logged on the way.
 */
#include "engine/render/camera.h"
#include "framework/core/ecs/ecs_world.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "social/hud/character_name_ui.h"
#include "support/client_test.h"
#include "support/travel.h"

namespace vantoro {
namespace {

/// Names over the avatars of the square, and the own avatar's buttons, in a real window on a sandbox.
class HeadsJourney : public ClientTest {
protected:
    HeadsJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        const auto welcomed = ShakeHands(server, WALKER, scope);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
    }

    void Arrive(const std::string& space) {
        ASSERT_TRUE(AwaitArrival(space)) << GameSpaceInfo::Instance().GetCurrentSceneCode();
        Advance(0.5f);
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        // The labels hang side by side under one root. A dying one can still be among the
        // children, and an inactive one is not shown, so neither is counted.
        const auto root = Root().UIRoot->Root().Find("PlayerHeadUI/userNameRoot");
        for (const auto& item : root.Children()) {
            const auto* label = item.GetComponent<CharacterNameUI>();
            if (label && !label->IsDying() && item.IsActive()) names.push_back(label->Text());
        }
        return names;
    }

    static Vec2 OwnAvatar() {
        // The position is raised by 0.9 so that the tap lands on the body and not at its base.
        const Vec3 body = Root().EcsWorld->GetPlayerEntity()->GetSceneObject().Position() + 0.9f * UP;
        const Vec3 point = Camera::Main()->WorldToScreen(body);
        return {point.x, point.y};
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox"}};
    Scope scope;
};

TEST_F(HeadsJourney, NamesOverTheSquareAndTheOwnButtonsTakeTheUserHome) {
    SceneStateTool::MsgEnterScenceReq("201-01-walker");
    Arrive("201-01-walker");
    // The three parts together make the space 101-02-02 awaited next.
    Root().Event->FireNow(GoToSpaceCommand{.colmarID = "101", .townId = "02", .spaceId = "02"});
    Arrive("101-02-02");
    server.WalkResidents(3);
    Advance(0.5f);
    Screenshot("heads_square_names");
    EXPECT_THAT(Names(), SizeIs(7)) << "the user and the six residents";

    user.TapAt(OwnAvatar());
    Advance(0.3f);
    Screenshot("heads_own_buttons");
    ASSERT_TRUE(user.Sees("userHomeButton"));
    user.Tap("userHomeButton");
    EXPECT_EQ(Dialog(), "回我的小屋");
    Answer("confirm");
    Arrive("201-01-walker");
    Screenshot("heads_back_home");
    // Only the user's own name is left of the seven, so the residents' labels went with their
    // scene.
    EXPECT_THAT(Names(), SizeIs(1)) << "nothing of the square survives";
}

}  // namespace
}  // namespace vantoro
