/*
 * Runs a client against a sandbox server of its own and lets it really travel, first home and then
 * to the square, where a second user joins. The constructor brings the client up as far as the
 * handshake; each journey is then started by a request or an event and awaited by space code. In
 * the end both sides are checked: the client's world holds the newcomer, and the newcomer's
 * messages name the traveller.
 */
#include "support/travel.h"

#include "framework/core/app_const.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/ui/panels/black_mask_panel.h"
#include "sandbox/sandbox.h"
#include "sandbox/sandbox_test.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/launch/loading_state.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "session/net/net.h"
#include "support/client_test.h"
#include "world/components/avatar_markers.h"
#include "world/space_fixture.h"

namespace vantoro {
namespace {

constexpr char TRAVELLER[] = "walker";
// The last part is the traveller's uid, so this must change together with TRAVELLER.
constexpr char MY_HOME[] = "201-01-walker";
constexpr char SQUARE_101[] = "101-02-02";

/// The client signed in on a sandbox of its own, with the real change of space.
class TravelTest : public ClientTest {
protected:
    TravelTest() : ClientTest(Content::Real, Mode::Headless, Start::ByTheTest) {
        SceneFsmComponent::MakeStates = StandInStates;
        Launch();
        CopyBundles();
        StartResources();
        const auto welcomed = ShakeHands(server, TRAVELLER, scope);
        // A constructor cannot use the ASSERT macros, which return on failure, so a missing
        // welcome is only recorded here.
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
    }

    void Arrive(const std::string& space) {
        // Game time runs too, for the mask's animations.
        ASSERT_TRUE(AwaitArrival(space)) << GameSpaceInfo::Instance().GetCurrentSceneCode();
        // Takes the errors logged up to this arrival and accepts only notes about the content of
        // spaces, so each journey is judged by itself.
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, SpaceContentNote());
    }

    static std::set<std::string> Others() {
        std::set<std::string> uids;
        for (const auto& uid : {"ann", "bo"}) {
            if (Root().EcsWorld->GetEntityByNetID(uid)) uids.insert(uid);
        }
        return uids;
    }

    // Members are built after the base class, which provides the folder, and before the
    // constructor's body, which already shakes hands with this server. Without residents, other
    // users come only from the test.
    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    Scope scope;
};

TEST_F(TravelTest, AUserGoesHomeThenToTheSquareWhereTwoSeeEachOther) {
    SceneStateTool::MsgEnterScenceReq(MY_HOME);
    Arrive(MY_HOME);
    EXPECT_EQ(GameSpaceInfo::Instance().CurrentSpaceName, "我的小屋");

    // The command carries 101, 02 and 01, yet the arrival is in 101-02-02, so its last part is not
    // taken over as it stands.
    Root().Event->FireNow(GoToSpaceCommand{.colmarID = "101", .townId = "02", .spaceId = "01"});
    Arrive(SQUARE_101);

    const auto ann = EnterAs(server, "ann", SQUARE_101);

    ASSERT_TRUE(WaitFor([&] { return Others().contains("ann"); }));
    EXPECT_TRUE(Root().EcsWorld->GetEntityByNetID("ann")->HasComponent<CharacterComponent>());
    // The one who was there already is in the newcomer's list.
    std::set<std::string> seen;
    // Uids add up over as many pushes as it takes; for a message of another class the cast gives
    // null and it is passed over.
    while (!seen.contains(TRAVELLER)) {
        const auto message = ann->NextOfAnyClass();
        if (const auto* push = dynamic_cast<const msg::MsgScenePush*>(message.get())) {
            for (const auto& player : push->playerlist()) seen.insert(player.base().uid());
        }
    }
}

}  // namespace
}  // namespace vantoro
