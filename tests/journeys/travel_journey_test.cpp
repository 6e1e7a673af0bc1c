#include "framework/core/app_const.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/ui/panels/black_mask_panel.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "session/net/net.h"
#include "support/client_test.h"
#include "support/travel.h"

namespace vantoro {
namespace {

/// A signed-in user travels in a real window, on a sandbox of its own. Each space leaves a screenshot.
class TravelJourney : public ClientTest {
protected:
    TravelJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        const auto welcomed = ShakeHands(server, WALKER, scope);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
    }

    /// Until the own avatar stands in the space and the mask has gone, then a moment for the picture to settle.
    void Arrive(const std::string& space, const std::string& picture) {
        ASSERT_TRUE(AwaitArrival(space)) << GameSpaceInfo::Instance().GetCurrentSceneCode();
        Advance(0.5f);
        Screenshot(picture);
        // The spaces carry behaviours of systems that are still to come.
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }

    void Go(const std::string& colmar, const std::string& town, const std::string& space) {
        Root().Event->FireNow(GoToSpaceCommand{.colmarID = colmar, .townId = town, .spaceId = space});
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox"}};
    Scope scope;
};

TEST_F(TravelJourney, HomeSquareCoffeeShopAndHomeAgain) {
    SceneStateTool::MsgEnterScenceReq("201-01-walker");
    Arrive("201-01-walker", "travel_home");
    EXPECT_EQ(Root().sceneFsmComponent->GetCurrentState(), SceneState::HomeState);

    Go("101", "02", "02");
    Arrive("101-02-02", "travel_square");
    EXPECT_EQ(Root().sceneFsmComponent->GetCurrentState(), SceneState::SquareState);
    EXPECT_TRUE(Root().EcsWorld->GetEntityByNetID("resident-1")) << "the residents of the square are there too";

    Go("101", "03", "03");
    Arrive("101-03-03", "travel_coffee_shop");
    EXPECT_EQ(Root().sceneFsmComponent->GetCurrentState(), SceneState::CoffeeShopState);

    Go("201", "01", WALKER);
    Arrive("201-01-walker", "travel_home_again");
}

}  // namespace
}  // namespace vantoro
