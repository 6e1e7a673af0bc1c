/*
 * Checks that props configured by the server become entities when the square is built. The fixture
 * delivers the configuration before any space is entered, and the test then enters the square and
 * compares each entity's components and placement with what was sent. Tents and benches arrive in
 * separate lists, both tied to a space by its code.
 */
#include "framework/core/ecs/ecs_world.h"
#include "support/connected_test.h"
#include "support/near.h"
#include "world/components/interaction_info_com.h"
#include "world/components/prop_model_com.h"
#include "world/components/tent_com.h"
#include "world/space_fixture.h"

namespace vantoro {
namespace {

// It shares the "101-02" part with the fixture's square and leads to the same state, but is a
// space of its own with its own props.
constexpr char SPRING_SQUARE[] = "101-02-02";

// Positions and yaw are sent as whole thousandths, so x 30 becomes 30000 and a yaw of 180 becomes
// 180000. The casts cut off anything finer. The height in `at` is not sent.
msg::normalConfig Prop(const std::string& id, int entity, int style, Vec3 at, float yaw) {
    msg::normalConfig prop;
    prop.set_id(id);
    prop.set_entity(entity);
    prop.set_style(style);
    prop.set_idelnum(12);
    prop.mutable_pos()->set_x(static_cast<int>(at.x * 1000));
    prop.mutable_pos()->set_z(static_cast<int>(at.z * 1000));
    prop.mutable_rot()->set_y(static_cast<int>(yaw * 1000));
    return prop;
}

/// The real states of the spaces, on a scripted server that has configured a tent and a bench in the square.
class SpacePropsTest : public ConnectedTest {
protected:
    SpacePropsTest() {
        CopyBundles();
        StartResources();
        AccountManager::Instance().AccountInfo.set_uid(UID);
        msg::MsgDynamicConfigPush config;
        auto& buildings = *config.add_aboutbuild();
        buildings.set_senceid(SPRING_SQUARE);
        *buildings.add_buildinglist()->mutable_normal() = Prop("tent-a", 4, 1, {30, 0, 60}, 180);
        auto& seats = *config.add_aboutinteraction();
        seats.set_senceid(SPRING_SQUARE);
        // A reference into the push itself, so the chat flag set below is part of what is
        // delivered.
        auto& bench = *seats.add_interactionlist();
        *bench.mutable_normal() = Prop("bench-a", 5, 11, {20, 0, 20}, 90);
        bench.set_ischat(true);
        Deliver(config);
    }
};

TEST_F(SpacePropsTest, TheSquareBuildsItsTentsAndBenchesAndAsksAboutTheTents) {
    SceneStateTool::MsgEnterScenceReq(SPRING_SQUARE);
    Reply(NextRequest<msg::MsgEnterScenceReq>(), EnterReply(SPRING_SQUARE));
    // Waits at most 300 steps of 0.05 seconds, 15 seconds in all, and stops as soon as the square
    // is current.
    for (int i = 0; i < 300 && Root().sceneFsmComponent->GetCurrentState() != SceneState::SquareState; ++i) {
        Advance(0.05f);
    }
    EXPECT_EQ(NextRequest<msg::MsgGetTentDetailsReq>().spaceid(), "tent-a");
    Frames(2);
    for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, SpaceContentNote());

    auto& world = *Root().EcsWorld;
    auto& tent = *world.GetEntityByNetID("tent-a");
    // Entity number 4 in the configuration has to arrive as a tent, and number 5, checked further
    // down, as a bench.
    EXPECT_EQ(std::pair(tent.GetComponent<PropModelCom>()->propType, tent.GetComponent<PropModelCom>()->style),
              std::pair(PropType::Tent, 1));
    // The 12 is the `idelnum` that Prop() gives to everything it makes.
    EXPECT_EQ(tent.GetComponent<TentCom>()->maxCharacterCount, 12);
    EXPECT_THAT(tent.GetSceneObject().Position(), IsNear({30, 0, 60}));
    // A yaw of 180 degrees turns the forward direction from +z to -z.
    EXPECT_THAT(tent.GetSceneObject().Forward(), IsNear({0, 0, -1}));

    auto& bench = *world.GetEntityByNetID("bench-a");
    EXPECT_EQ(bench.GetComponent<PropModelCom>()->propType, PropType::Bench);
    const auto& seat = *bench.GetComponent<InteractionInfoCom>();
    EXPECT_EQ(seat.ID, "bench-a");
    EXPECT_TRUE(seat.InteractionThing.ischat());
    // An assertion, because the next line dereferences the pointer.
    ASSERT_TRUE(seat.PointInfo) << "the bench's model is linked to its seat";
    EXPECT_EQ(seat.PointInfo->objectInteractions->ID, "bench-a");
}

}  // namespace
}  // namespace vantoro
