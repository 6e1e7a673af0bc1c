/*
 * Checks how status blocks change an avatar in a home: sitting, standing, walking, the half
 * see-through busy look and the heart. Push delivers a block as the server would, Apply fires the
 * event directly, and the difference shows on the own avatar, whose pushes are passed over. A seat
 * change has to agree in several places: the avatar's ChairPosCom, the sofa's CurSeatPlayerInfo,
 * the avatar's position and animation, and the events noted as text in moves and offsets. The sofa
 * has no PointInfo before the first fixed step, so tests that need a seat at once advance 0.1 s
 * first.
 */
#include <fmt/format.h>

#include "engine/render/mesh_renderer.h"
#include "support/near.h"
#include "world/components/appear_heart_com.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/interaction_info_com.h"
#include "world/components/prop_model_com.h"
#include "world/space_fixture.h"

namespace vantoro {
namespace {

// Kind and key together pick what changes, and value gives the new state. In these tests 2/1 is
// posture (0 stands, 1 walks, 2 sits), 1/3 the busy look and 3/1 the heart. Seat and group matter
// to sitting and standing and stay empty for the rest.
msg::simpleSyncBlock Block(int kind, int key, int value, const std::string& seat = "", int group = 0) {
    msg::simpleSyncBlock block;
    block.set_ssbtype(kind);
    block.set_key(key);
    block.set_value(value);
    block.set_targetid(seat);
    block.set_extraint(group);
    return block;
}

msg::simpleSyncBlock Sit(const std::string& seat, int group) {
    return Block(2, 1, 2, seat, group);
}
msg::simpleSyncBlock Stand(const std::string& seat, int group) {
    return Block(2, 1, 0, seat, group);
}

/// In a home with "mia" and a sofa of two seats, which gets its model on the first fixed step.
class BodyStatesTest : public SpaceChangeTest {
protected:
    BodyStatesTest() {
        EnterHome();
        AppearInSpace({Player("mia", 1000, 1000, 0)});
        auto& entity = *Root().EcsWorld->CreateEntity(5, {6, 0, 6}, "sofa");
        auto& prop = *entity.GetComponent<PropModelCom>();
        prop.propType = PropType::Bench;
        prop.style = 1;
        auto& info = *entity.GetComponent<InteractionInfoCom>();
        // Sit blocks name the seat by this ID, and the sofa's seat record repeats it.
        info.ID = "sofa";
        info.InteractionThing.mutable_normal()->set_style(1);
        Root().Event->Subscribe<ConstraintPlayPosEvent>(&listening, [this](const ConstraintPlayPosEvent& e) {
            // Numbers are rounded into text so that a whole event compares as one string, without
            // a tolerance for each coordinate.
            moves.push_back(fmt::format("{} ({:.2f}, {:.2f}, {:.2f}) yaw {:.0f}", e.UID, e.ConstraintPos.x,
                                        e.ConstraintPos.y, e.ConstraintPos.z, e.ConstraintRot.y));
        });
        Root().Event->Subscribe<InteraciontOffsetEvent>(&listening, [this](const InteraciontOffsetEvent& e) {
            offsets.push_back(fmt::format("{} ({}, {})", e.UID, e.Offset.x, e.Offset.y));
        });
    }

    static IEntity& Avatar(const std::string& uid = "mia") { return *Root().EcsWorld->GetEntityByNetID(uid); }
    static InteractionInfoCom& Sofa() {
        return *Root().EcsWorld->GetEntityByNetID("sofa")->GetComponent<InteractionInfoCom>();
    }
    static CharacterAniCom& Ani(const std::string& uid = "mia") { return *Avatar(uid).GetComponent<CharacterAniCom>(); }
    static Vec3 PointOfSofa(const char* name) { return SceneObject::FindInScene(name)->Position(); }

    // Takes effect before it returns, with no server message involved, so the next line can check
    // the outcome.
    static void Apply(const msg::simpleSyncBlock& block, const std::string& uid = "mia") {
        Root().Event->FireNow(ChangeBasicsStateEvent{.UID = uid, .Ssb = block});
    }
    void Push(const msg::simpleSyncBlock& block, const std::string& uid = "mia") {
        msg::MsgStatusPush push;
        push.set_uid(uid);
        *push.mutable_ssb() = block;
        Deliver(push);
    }

    Scope listening;
    std::vector<std::string> moves;
    std::vector<std::string> offsets;
};

TEST_F(BodyStatesTest, SittingAndStandingPlaceTheAvatarAndKeepTheSeatsRecord) {
    Advance(0.1f);
    Push(Sit("sofa", 1));
    // The stand block further down removes this component, so the pointer serves only the checks
    // before it; later ones ask the avatar again.
    const auto* chair = Avatar().GetComponent<ChairPosCom>();
    ASSERT_TRUE(chair);
    EXPECT_EQ(std::tie(chair->InteractionID, chair->GrounpID), std::tuple("sofa", 1));
    ASSERT_TRUE(Sofa().CurSeatPlayerInfo.contains("mia"));
    EXPECT_EQ(Sofa().CurSeatPlayerInfo.at("mia").SeatIndex, 1);
    EXPECT_EQ(Sofa().CurSeatPlayerInfo.at("mia").InteractionData.ID, "sofa");
    const Vec3 seat = PointOfSofa("Seat1");
    EXPECT_THAT(Avatar().GetSceneObject().Position(), IsNear(seat));
    // The expected text comes from the seat point in the scene, so the test holds wherever the
    // model puts its seats.
    EXPECT_THAT(moves, ElementsAre(fmt::format("mia ({:.2f}, {:.2f}, {:.2f}) yaw 0", seat.x, seat.y, seat.z)));
    EXPECT_THAT(offsets, ElementsAre("mia (0, -0.4)"));
    EXPECT_EQ(Ani().AniState(), CharacterAnimEnum::sit);
    EXPECT_EQ(Ani().CurInteractionAnim, InteractionAnim::Sit);

    // A second seat is not taken.
    Push(Sit("sofa", 0));
    EXPECT_EQ(Avatar().GetComponent<ChairPosCom>()->GrounpID, 1);
    EXPECT_EQ(Sofa().CurSeatPlayerInfo.size(), 1u);

    Push(Stand("sofa", 1));
    const Vec3 stand = PointOfSofa("Stand1");
    EXPECT_FALSE(Avatar().HasComponent<ChairPosCom>());
    EXPECT_TRUE(Sofa().CurSeatPlayerInfo.empty());
    // Standing takes x and z from the stand point but puts the avatar on the floor, at height 0.
    EXPECT_THAT(Avatar().GetSceneObject().Position(), IsNear({stand.x, 0, stand.z}));
    EXPECT_THAT(Avatar().GetSceneObject().Forward(), IsNear({0, 0, 1}));
    EXPECT_THAT(offsets, ElementsAre("mia (0, -0.4)", "mia (0, 0)"));
    EXPECT_EQ(std::tuple(Ani().AniState(), Ani().LastAniState, Ani().CurInteractionAnim),
              std::tuple(CharacterAnimEnum::idle, CharacterAnimEnum::sit, InteractionAnim::None));
    EXPECT_TRUE(Ani().IsIdle) << "and it turns idle once it has walked what is left";

    // Standing again, or on a seat that it does not sit on, only marks it idle.
    Ani().IsIdle = false;
    Push(Stand("sofa", 1));
    EXPECT_TRUE(Ani().IsIdle);
    // One move for sitting down and one for getting up; the repeated stand adds none.
    EXPECT_EQ(moves.size(), 2u);
}

TEST_F(BodyStatesTest, ASitBlockWaitsForItsSeatsModelAndAStandBlockDropsIt) {
    ASSERT_FALSE(Sofa().PointInfo) << "no fixed step has linked the sofa's model yet";
    // The block arrives before the sofa has its points. It is kept, and the fixed step that links
    // the model also seats the avatar.
    Apply(Sit("sofa", 0));
    EXPECT_FALSE(Avatar().HasComponent<ChairPosCom>());
    Advance(0.1f);
    ASSERT_TRUE(Avatar().HasComponent<ChairPosCom>());
    EXPECT_THAT(Avatar().GetSceneObject().Position(), IsNear(PointOfSofa("Seat0")));

    // Another arrives seated before the model is there and stands up before it comes.
    AppearInSpace({Player("leo")});
    // Puts the sofa back to having no model, so leo's sit has to wait. Group 1 is free, since mia
    // sits on 0, so a taken seat cannot be why leo stays unseated.
    Sofa().PointInfo = nullptr;
    Apply(Sit("sofa", 1), "leo");
    Apply(Stand("sofa", 1), "leo");
    // Restores the link the sofa had, found through the parent of one of its seats.
    Sofa().PointInfo = SceneObject::FindInScene("Seat0")->Parent()->GetComponent<ObjectInteractionInfo>();
    Advance(0.1f);
    EXPECT_FALSE(Avatar("leo").HasComponent<ChairPosCom>());
    EXPECT_FALSE(Sofa().CurSeatPlayerInfo.contains("leo"));
}

TEST_F(BodyStatesTest, SitBlocksForSeatsOrGroupsThatAreNotThereChangeNothing) {
    Advance(0.1f);
    AppearInSpace({Player("leo")});
    // An unknown seat and a group the sofa lacks are dropped silently. The case below differs:
    // "leo" does exist but is no seat, and that is logged as an error.
    Apply(Sit("nowhere", 0));
    Apply(Sit("sofa", 7));
    EXPECT_FALSE(Avatar().HasComponent<ChairPosCom>());
    EXPECT_TRUE(Sofa().CurSeatPlayerInfo.empty());
    EXPECT_EQ(Ani().AniState(), CharacterAnimEnum::idle);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    Apply(Sit("leo", 0));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("interInfoCom == null")));
    EXPECT_FALSE(Avatar().HasComponent<ChairPosCom>());
    EXPECT_TRUE(moves.empty() && offsets.empty());
}

TEST_F(BodyStatesTest, WalkingAndStandingBlocksSetTheAnimationState) {
    Apply(Block(2, 1, 1));
    EXPECT_EQ(std::tuple(Ani().AniState(), Ani().LastAniState),
              std::tuple(CharacterAnimEnum::run, CharacterAnimEnum::idle));
    // A marker value: if the repeated walk block set the state anew, this would be overwritten
    // with run. IsIdle is cleared all the same, because walking again cancels a pending stand.
    Ani().LastAniState = CharacterAnimEnum::sit;
    Ani().IsIdle = true;
    Apply(Block(2, 1, 1));
    EXPECT_EQ(Ani().LastAniState, CharacterAnimEnum::sit) << "the same state again changes nothing";
    EXPECT_FALSE(Ani().IsIdle);

    Apply(Block(2, 1, 0));
    EXPECT_TRUE(Ani().IsIdle);
    EXPECT_EQ(Ani().AniState(), CharacterAnimEnum::run) << "it is stood once it has walked its last point";

    // An unknown value, an unknown key for posture, an unknown kind, then the heart's and the busy
    // look's kinds with keys not their own. None may change anything or log an error.
    for (const auto& ignored : {Block(2, 1, 9), Block(2, 2, 1), Block(7, 1, 1), Block(3, 2, 1), Block(1, 4, 1)}) {
        Apply(ignored);
    }
    EXPECT_EQ(Ani().AniState(), CharacterAnimEnum::run);
    EXPECT_FALSE(Avatar().HasComponent<AppearHeartCom>());
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    Apply(Block(2, 1, 1), "leo");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("statusPush 拿不到指定uid:leo实体")));
}

/// The opacities that the renderers on and below `root` draw with.
std::set<float> Opacities(const SceneObject& root) {
    // Equal values fold into one, so a set with a single element means that the whole body is
    // drawn alike.
    std::set<float> opacities;
    for (const auto* renderer : root.GetComponents<MeshRenderer>()) opacities.insert(renderer->opacity);
    for (const auto* child : root.Children()) opacities.merge(Opacities(*child));
    return opacities;
}

TEST_F(BodyStatesTest, TheBusyStateFollowsItsBlockDrawsTheBodyHalfSeeThroughAndPushesAboutTheOwnAvatarArePassedOver) {
    using enum CharacterModelCom::ModelStateEnum;
    auto& model = *Avatar().GetComponent<CharacterModelCom>();
    // The order 1, 0, 5 makes every case a real change from the one before. The 5 shows that
    // values other than 1 also turn the body see-through.
    for (const auto& [value, state, opacity] :
         {std::tuple(1, Transparent, 0.5f), std::tuple(0, Normal, 1.0f), std::tuple(5, Transparent, 0.5f)}) {
        Push(Block(1, 3, value));
        EXPECT_EQ(model.ModelState, state) << value;
        // The state changes with the block, but the renderers are checked after a frame has run.
        Frames();
        ASSERT_TRUE(model.body);
        EXPECT_THAT(Opacities(*model.body), ElementsAre(opacity)) << value;
    }

    auto& own = *Avatar(UID).GetComponent<CharacterModelCom>();
    Push(Block(1, 3, 1), UID);
    EXPECT_EQ(own.ModelState, Normal);
    Apply(Block(1, 3, 1), UID);
    EXPECT_EQ(own.ModelState, Transparent) << "the state that came with it on entering is applied";
}

TEST_F(BodyStatesTest, TheHeartComesAndGoesWithItsBlock) {
    Push(Block(3, 1, 1));
    ASSERT_TRUE(Avatar().HasComponent<AppearHeartCom>());
    // The heart's look is the effects' business; without it the heart is a mark alone.
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr(AppearHeartCom::HEART_EFFECT_PATH)));
    // Blocks are not counted: after two that switch the heart on, a single 0 removes it, and a
    // further 0 does no harm.
    Push(Block(3, 1, 1));
    Push(Block(3, 1, 0));
    EXPECT_FALSE(Avatar().HasComponent<AppearHeartCom>());
    Push(Block(3, 1, 0));
    EXPECT_FALSE(Avatar().HasComponent<AppearHeartCom>());
    // A heart event for an avatar that is not there stays silent, unlike a state block for one.
    Root().Event->FireNow(HeartEffectTriggerEvent{.UID = "leo", .State = 4});
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace vantoro
