/*
 * Steps the sample content through prop loading, avatar creation and decoration turning, and
 * checks the resulting scene objects and components. For props, a test fills in a PropModelCom and
 * runs a frame; PropModelBehavior then finds the model by prop type and style and stores it in
 * propModelObj, from where bench seat data is linked to the InteractionInfoCom on the same entity.
 * Avatars and decorations skip that path and are driven through PlayerHelper and Rotate.
 */
#include "engine/scene/template.h"
#include "framework/core/ecs/ecs_world.h"
#include "session/account/account_manager.h"
#include "support/client_test.h"
#include "support/near.h"
#include "world/components/character_move_com.h"
#include "world/components/interaction_info_com.h"
#include "world/components/prop_model_com.h"
#include "world/components/rotate.h"
#include "world/player_helper.h"
#include "world/systems/prop_model_behavior.h"

namespace vantoro {
namespace {

constexpr float STEP = 0.02f;

/// Row 1 of the sample's entity table gives it; row 2 does not.
struct Position final : IComponent {
    void Reset() override {}
};

/// The sample content, whose prop table has the tent style 1, a lamp, and the bench styles 3, a bench, and 4, a lamp.
class PropsTest : public ClientTest {
protected:
    PropsTest() : ClientTest(Content::Sample) {
        // The sample's entity table names this component, so the factory has to know it before
        // entities are created from that table.
        ComponentFactory::Register<Position>();
        CopyBundles();
        StartResources();
        Root().InitECS();
        std::vector<std::unique_ptr<ISystem>> systems;
        systems.push_back(std::make_unique<PropModelBehavior>());
        Root().EcsWorld->OnInitECS(std::move(systems));
    }

    // The net id is fixed, so a tent must be destroyed before the next is added. The returned
    // reference ends with its entity.
    PropModelCom& AddTent(int style) {
        auto& prop = Root().EcsWorld->CreateEntity(2, {4, 0, 0}, "tent")->AddComponent<PropModelCom>();
        prop.propType = PropType::Tent;
        prop.style = style;
        return prop;
    }
};

TEST_F(PropsTest, AStyleThatTheTableLacksIsLoggedOnEveryStepAndShowsNothing) {
    for (const int style : {-1, 9}) {
        SCOPED_TRACE(style);
        const auto& prop = AddTent(style);
        // Three steps show that a failed lookup is tried and reported again each time, not
        // remembered.
        for (int step = 0; step < 3; ++step) {
            engine->Frame(STEP);
            // TakeErrors empties the log, so each step has to produce its own error. The IsEmpty
            // check is needed because Each also accepts an empty list.
            EXPECT_THAT(log.TakeErrors(), AllOf(Not(IsEmpty()), Each(EndsWith("获取的道具路径失败！"))));
        }
        EXPECT_FALSE(prop.propModelObj);
        Root().EcsWorld->DestroyEntity(*Root().EcsWorld->GetEntityByNetID("tent"));
        Frames();
    }
}

TEST_F(PropsTest, APropGetsItsModelAndAReloadReplacesItOnTheNextStep) {
    auto& prop = AddTent(1);
    engine->Frame(STEP);
    // The Ref reads as empty once its object is gone, so it can still be tested after the reload.
    const Ref lamp = prop.propModelObj;
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->Parent(), &Root().EcsWorld->GetEntityByNetID("tent")->GetSceneObject());
    EXPECT_THAT(lamp->Position(), IsNear({4, 0, 0}));
    engine->Frame(STEP);
    EXPECT_EQ(prop.propModelObj, lamp) << "loaded once";

    // The flag is a one-time request: the next step swaps the model and clears it.
    prop.IsNeedReload = true;
    engine->Frame(STEP);
    EXPECT_TRUE(!lamp || lamp->IsDying()) << "the old one is destroyed";
    ASSERT_TRUE(prop.propModelObj);
    EXPECT_NE(prop.propModelObj, lamp);
    EXPECT_FALSE(prop.IsNeedReload);

    const Ref second = prop.propModelObj;
    Root().EcsWorld->DestroyEntity(*Root().EcsWorld->GetEntityByNetID("tent"));
    Frames();
    EXPECT_FALSE(second) << "the entity's reset lets go of its model";
}

TEST_F(PropsTest, ABenchModelTakesTheSeatsIdChatFlagAndStyle) {
    const auto addBench = [](const std::string& id, int style) -> std::pair<InteractionInfoCom&, PropModelCom&> {
        auto& entity = *Root().EcsWorld->CreateEntity(2, {0, 0, 3}, id);
        auto& seat = entity.AddComponent<InteractionInfoCom>();
        seat.ID = id;
        seat.InteractionThing.set_ischat(true);
        seat.InteractionThing.mutable_normal()->set_style(static_cast<int>(InteractionStyle::Square_Chair01));
        auto& prop = entity.AddComponent<PropModelCom>();
        prop.propType = PropType::Bench;
        prop.style = style;
        return {seat, prop};
    };
    // The bindings refer to the components themselves, so what the frame writes is visible through
    // them.
    auto [seat, prop] = addBench("b1", 3);
    auto [plainSeat, plainProp] = addBench("b2", 4);
    engine->Frame(STEP);
    ASSERT_TRUE(prop.propModelObj);
    ASSERT_TRUE(seat.PointInfo);
    EXPECT_EQ(seat.PointInfo.Get(), prop.propModelObj->GetComponent<ObjectInteractionInfo>());
    const auto& data = *seat.PointInfo->objectInteractions;
    EXPECT_EQ(data.ID, "b1");
    EXPECT_TRUE(data.IsChat);
    EXPECT_EQ(data.Style, InteractionStyle::Square_Chair01);
    // Only the id, chat flag and style are overwritten; the seat points come with the model.
    EXPECT_THAT(data.GrounpPoints, SizeIs(1)) << "the layout's own seats stay";

    EXPECT_TRUE(plainProp.propModelObj) << "a model without seat data";
    EXPECT_FALSE(plainSeat.PointInfo);
}

TEST_F(PropsTest, AnAvatarIsMadeAtItsWirePoseAsTheOwnOrAnotherAvatar) {
    // The account uid decides which avatar is the user's own, so it is set before either is
    // created. A match uses entity row 1, another uid row 2.
    Root().Account->AccountInfo.set_uid("me");
    // The arguments are x, z, height and yaw in thousandths: 1500, 2500, 300 and 90000 become
    // position (1.5, 0.3, 2.5) and a yaw of 90 degrees.
    auto* own = PlayerHelper::CreatePeople("me", 1500, 2500, 300, 90000);
    auto* other = PlayerHelper::CreatePeople("you", 0, 0, 0, 0);
    ASSERT_TRUE(own && other);
    log.TakeErrors();  // row 1 names its component twice
    EXPECT_TRUE(own->HasComponent<Position>()) << "the own avatar's row";
    EXPECT_FALSE(other->HasComponent<Position>());
    EXPECT_EQ(own->NetID(), "me");
    EXPECT_THAT(own->GetSceneObject().Position(), IsNear({1.5f, 0.3f, 2.5f}));
    const auto* move = own->GetComponent<CharacterMoveCom>();
    ASSERT_TRUE(move);
    EXPECT_THAT(move->characterPos, IsNear({1.5f, 0.3f, 2.5f}));
    EXPECT_THAT(move->characterRot, IsNear({0, 90, 0}));
    EXPECT_EQ(Root().EcsWorld->GetEntityByNetID("you"), other);
}

TEST_F(PropsTest, ADecorationTurnsAHalfTurnIn1Point8SecondsFromWhereverItStarts) {
    for (const Vec3 start : {Vec3(0), Vec3(20, 30, 0)}) {
        SCOPED_TRACE(start.y);
        auto& object = SceneObject::Create("Windmill");
        object.SetRotation(FromEuler(start));
        auto& rotate = object.AddComponent<Rotate>();
        Frames();
        // The object may already have turned during Frames(), so the half turn is measured from
        // this angle and not from start.
        const Vec3 first = rotate.angle;
        // 180 degrees in 1.8 s is 100 degrees a second.
        Advance(1.8f);
        EXPECT_NEAR(rotate.angle.y - first.y, 180, 0.5f);
        EXPECT_NEAR(AngleBetween(object.Rotation(), FromEuler(first + Vec3(0, 180, 0))), 0, 0.5f);
        EXPECT_NEAR(first.x, start.x, 0.01f) << "the tilt stays";
        object.Destroy();
    }
}

}  // namespace
}  // namespace vantoro
