/*
 * Walks avatars in and out of trigger volumes and checks what detection makes of them: doors open
 * panels or ask a question, footprint areas and stop zones switch prints, and seats report the
 * avatar's position. Each test lays out its own volumes, sets the current space where the door's
 * behaviour depends on it, and then moves avatars with StandAt(), which also lets physics catch
 * up. Detection remembers a stay, so stepping to `AWAY` and back is what starts a new one. Results
 * are read from open panels, the dialog's title, the recorded commands and the avatar's
 * components.
 */
#include "engine/physics/collider.h"
#include "support/near.h"
#include "world/components/chair_pos_com.h"
#include "world/components/foot_print_com.h"
#include "world/components/object_interaction_info.h"
#include "world/components/player_collider_go_to_space.h"
#include "world/components/prop_model_com.h"
#include "world/components/tent_com.h"
#include "world/components/trigger_com.h"
#include "world/space_fixture.h"
#include "world/systems/player_motion_detection_controller.h"

namespace vantoro {

// Declared only, since the tests use these panels just as type names for Hide() and the check for
// open panels.
class ChoiceSquarePanel;
class EndTentHintPanel;
class EnterTentHintPanel;
class HireTentPanel;

namespace {

using Detection = PlayerMotionDetectionController;

// Outside all the volumes laid out below. The nearest one, around the bench, begins at 8.5.
const Vec3 AWAY{1.5f, 0, 2.5f};
const Vec3 DOOR{20, 0, 20};

/// The own avatar in a world of its own, among volumes that the test lays out.
class MotionDetectionTest : public SpaceChangeTest {
protected:
    MotionDetectionTest() {
        // This has to come first, as it provides the avatar that the next line looks up.
        EnterHome();
        me = &Root().EcsWorld->GetPlayerEntity()->GetSceneObject();
        Root().Event->Subscribe<GoToSpaceCommand>(&listening, [this](const GoToSpaceCommand& command) {
            commands.push_back(fmt::format("{}-{}-{} {} {}", command.colmarID, command.townId, command.spaceId,
                                           command.targetScenceName, command.isNeedConfirm));
        });
    }

    static SceneObject& Volume(int layer, Vec3 at, Vec3 size = {1.6f, 2, 1.2f}, SceneObject* parent = nullptr) {
        auto& volume = SceneObject::Create("Volume", parent);
        volume.SetLayer(layer);
        volume.SetPosition(at);
        auto& box = volume.AddComponent<BoxCollider>(size);
        // Raised by half its height, so the box stands on the given position: one 2 high reaches
        // from 0 to 2 above it.
        box.SetCenter({0, size.y / 2, 0});
        box.SetTrigger(true);
        return volume;
    }

    static PlayerColliderGoToSpace& Portal(Vec3 at, const std::string& town, const std::string& space,
                                           const std::string& name, SceneObject* parent = nullptr) {
        auto& portal =
            Volume(Detection::PORTAL_LAYER, at, {1.6f, 2, 1.2f}, parent).AddComponent<PlayerColliderGoToSpace>();
        portal.targetTownId = town;
        portal.targetSpaceId = space;
        portal.targetScenceName = name;
        return portal;
    }

    static void InSpace(const std::string& colmar, const std::string& town, const std::string& space) {
        GameSpaceInfo::Instance().SetGameSpaceInfo(colmar, town, space, "某处");
    }

    /// A few fixed steps there.
    void StandAt(Vec3 at, IEntity* avatar = nullptr) {
        (avatar ? avatar->GetSceneObject() : *me).SetPosition(at);
        // Triggers are noticed in physics steps, so a new position has no effect until some time
        // has passed.
        Advance(0.1f);
    }

    // A layer the avatar has never touched has no record. A default one is returned then, so the
    // tests can ask without checking first.
    static TriggerCom::TriggerObjInfo Record(const IEntity& avatar, int layer) {
        const auto& records = avatar.GetComponent<TriggerCom>()->IsTriggerDic;
        const auto record = records.find(layer);
        return record == records.end() ? TriggerCom::TriggerObjInfo{} : record->second;
    }

    template <class Panel>
    static bool IsOpen() {
        return Root().UIRoot->GetTargetPanelIsOpen<Panel>();
    }
    static bool IsChoiceOpen() { return IsOpen<ChoiceSquarePanel>(); }

    SceneObject* me = nullptr;
    Scope listening;
    std::vector<std::string> commands;
};

TEST_F(MotionDetectionTest, AHomeDoorOffersTheSquaresOnceAStayWhateverItsTarget) {
    Portal(DOOR, "03", "03", "咖啡馆");
    StandAt(DOOR);
    EXPECT_TRUE(IsChoiceOpen());
    // The door leads to the café, but at home the choice of squares opens instead of a question
    // about that target.
    EXPECT_EQ(Dialog(), "");

    Root().UIRoot->Hide<ChoiceSquarePanel>();
    // The door's box is 1.6 wide, so 0.3 to the side is still inside and the stay goes on.
    StandAt(DOOR + Vec3(0.3f, 0, 0));
    EXPECT_FALSE(IsChoiceOpen()) << "not again during the same stay";

    StandAt(AWAY);
    StandAt(DOOR);
    EXPECT_TRUE(IsChoiceOpen()) << "stepping back in opens it again";
    StandAt(AWAY);
    EXPECT_FALSE(IsChoiceOpen()) << "stepping off takes it away";
    EXPECT_THAT(commands, IsEmpty());
}

TEST_F(MotionDetectionTest, ADoorElsewhereAsksBeforeGoingAndLeavingItWithdrawsTheQuestion) {
    InSpace("102", "02", "02");
    const std::tuple<const char*, const char*, const char*, const char*> doors[] = {
        {"03", "03", "咖啡馆", "去咖啡馆"},
        {"01", UID, "", "回我的小屋"},
        {"01", "ann", "阿ann的小屋", "去阿ann的小屋"},
    };
    // The titles cover three cases: a named place, the user's own home, which has no name here,
    // and somebody else's home.
    for (const auto& [town, space, name, title] : doors) {
        SCOPED_TRACE(title);
        auto& portal = Portal(DOOR, town, space, name);
        StandAt(DOOR);
        EXPECT_EQ(Dialog(), title);
        StandAt(AWAY);
        Advance(0.5f);
        EXPECT_EQ(Dialog(), "") << "gone once it has faded";
        // Removed before the next door is put in the same spot, so that two portals never compete.
        portal.Object().Destroy();
    }
    EXPECT_THAT(commands, IsEmpty());
}

TEST_F(MotionDetectionTest, AfterACancelTheDoorWaitsForTheUserToStepOutAndInAgain) {
    InSpace("102", "03", "03");
    Portal(DOOR, "02", "02", "广场");
    StandAt(DOOR);
    Answer("cancel");
    // Still inside, as the box reaches 0.6 from its middle along z. The cancelled question must
    // not return during this stay.
    StandAt(DOOR + Vec3(0, 0, 0.3f));
    EXPECT_EQ(Dialog(), "");

    StandAt(AWAY);
    StandAt(DOOR);
    EXPECT_EQ(Dialog(), "去广场");
    Answer("confirm");
    Frames();
    // The portal gives the town, the space and the name, while the leading 102 is that of the
    // current space.
    EXPECT_THAT(commands, ElementsAre("102-02-02 广场 false"));
    // Stepping off after the answer must not send the command a second time.
    StandAt(AWAY);
    EXPECT_THAT(commands, SizeIs(1));
}

TEST_F(MotionDetectionTest, TheFirstPortalFoundWinsAndAMicrophoneRangeIsNoPortal) {
    InSpace("101", "02", "02");
    // This volume is on the portal layer but has no portal component. It surrounds the avatar and
    // is laid out first, and still has to be passed over.
    Volume(Detection::PORTAL_LAYER, DOOR, Vec3(6));
    Portal(DOOR + Vec3(0.5f, 0, 0), "03", "03", "咖啡馆");
    Portal(DOOR - Vec3(0.5f, 0, 0), "01", "ann", "阿ann的小屋");
    // The portals' middles lie 0.5 to either side and each box reaches 0.8, so the avatar stands
    // in both. The one laid out first is asked about.
    StandAt(DOOR);
    EXPECT_EQ(Dialog(), "去咖啡馆");
}

TEST_F(MotionDetectionTest, ATentDoorFindsItsTentAboveIt) {
    InSpace("101", "02", "02");
    // A door for the tent town with no tent above it in the hierarchy, so the search for its
    // entity fails.
    auto& lost = Portal(DOOR, "04", "", "帐篷");
    for (int attempt = 0; attempt < 2; ++attempt) {
        StandAt(DOOR + Vec3(0.1f * attempt, 0, 0));
        // More than one error per stay, so a failed search does not count as handled and is
        // repeated at each step.
        EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(Gt(1)), Each(EndsWith("Get tent entity is null!"))))
            << "every step looks again";
    }
    lost.Object().Destroy();
    StandAt(AWAY);

    // A rented tent of the spring square, whose model brings its door.
    auto& tent = *Root().EcsWorld->CreateEntity(4, DOOR, "101-04-1011");
    auto& rental = *tent.GetComponent<TentCom>();
    rental.tentName = "小帐篷";
    rental.tentOnwerName = "阿宝";
    rental.deadTime = 1700000000;
    rental.tentOnwerUid = "bo";
    auto& model = *tent.GetComponent<PropModelCom>();
    model.propType = PropType::Tent;
    model.style = 1;
    // Gives the tent time to load the model for the type and style just set. The door searched for
    // next is part of that model.
    Advance(0.1f);
    auto* doorObject = tent.GetSceneObject().FindDescendant("TentDoor");
    ASSERT_NE(doorObject, nullptr);
    auto& door = *doorObject->GetComponent<PlayerColliderGoToSpace>();
    StandAt(doorObject->Position());
    // The door got its target from the tent it belongs to, whose net id this is. The test sets no
    // target on it.
    EXPECT_EQ(door.targetSpaceId, "101-04-1011");
    const auto& info = GameSpaceInfo::Instance().tentInfo;
    ASSERT_TRUE(info);
    EXPECT_EQ(std::tie(info->TentName, info->tentOnwerUid, info->deadTime, info->tentUid),
              std::make_tuple("小帐篷", "bo", 1700000000, "101-04-1011"));
    EXPECT_EQ(Dialog(), "");
    EXPECT_TRUE(IsOpen<EnterTentHintPanel>());
    EXPECT_FALSE(IsOpen<HireTentPanel>());
    StandAt(AWAY);
    EXPECT_FALSE(IsOpen<EnterTentHintPanel>());

    // Once free, the same door offers it for rent.
    rental.tentOnwerName.clear();
    StandAt(doorObject->Position());
    EXPECT_TRUE(IsOpen<HireTentPanel>());
    EXPECT_FALSE(IsOpen<EnterTentHintPanel>());
    StandAt(AWAY);
    EXPECT_FALSE(IsOpen<HireTentPanel>());
}

TEST_F(MotionDetectionTest, InsideATentEveryDoorOffersTheWayOut) {
    InSpace("101", "04", "101-04-1011");
    // The target is an ordinary square, yet inside a tent the way out is offered and no question
    // is asked.
    Portal(DOOR, "02", "02", "广场");
    StandAt(DOOR);
    EXPECT_TRUE(IsOpen<EndTentHintPanel>());
    EXPECT_EQ(Dialog(), "");
    StandAt(AWAY);
    EXPECT_FALSE(IsOpen<EndTentHintPanel>());
}

TEST_F(MotionDetectionTest, FootprintAreasAreFollowedForEveryAvatarAndStopZonesOnlyWithinThem) {
    AppearInSpace({Player("ann", 1500, 4500)});
    auto& ann = *Root().EcsWorld->GetEntityByNetID("ann");
    auto& mine = *Root().EcsWorld->GetPlayerEntity();
    const Vec3 beach{30, 0, 30};
    Volume(Detection::FOOTPRINT_LAYER, beach, {10, 1, 10});
    // The area reaches from 25 to 35 along x and this zone from 32 to 34, so it lies wholly
    // within.
    Volume(Detection::STOP_LAYER, beach + Vec3(3, 0, 0), {2, 1, 2});
    // A stop zone outside any area.
    Volume(Detection::STOP_LAYER, {40, 0, 40}, {2, 1, 2});

    for (IEntity* avatar : {&mine, &ann}) {
        SCOPED_TRACE(avatar->NetID());
        StandAt({40, 0, 40}, avatar);
        EXPECT_FALSE(Record(*avatar, Detection::STOP_LAYER).IsTrigger);

        StandAt(beach, avatar);
        EXPECT_TRUE(Record(*avatar, Detection::FOOTPRINT_LAYER).IsTrigger);
        EXPECT_FALSE(Record(*avatar, Detection::STOP_LAYER).IsTrigger);

        // Straight from the area into its stop zone, so both layers now touch the avatar and the
        // stop zone is recorded.
        StandAt(beach + Vec3(3, 0, 0), avatar);
        EXPECT_TRUE(Record(*avatar, Detection::STOP_LAYER).IsTrigger);
        // Leaves the area and the stop zone in one move. Detection looks at stop zones only inside
        // an area, so their record is not cleared by this.
        StandAt(AWAY, avatar);
        EXPECT_FALSE(Record(*avatar, Detection::FOOTPRINT_LAYER).IsTrigger);
        EXPECT_TRUE(Record(*avatar, Detection::STOP_LAYER).IsTrigger) << "left as it was until the next area";
    }
}

TEST_F(MotionDetectionTest, PrintsStartInAnAreaHaltInItsStopZonesAndGoAWhileAfterLeavingIt) {
    AppearInSpace({Player("ann", 1500, 4500)});
    const Vec3 beach{30, 0, 30};
    const Vec3 boardwalk = beach + Vec3(3, 0, 0);
    Volume(Detection::FOOTPRINT_LAYER, beach, {10, 1, 10});
    Volume(Detection::STOP_LAYER, boardwalk, {2, 1, 2});

    for (IEntity* avatar : {Root().EcsWorld->GetPlayerEntity(), Root().EcsWorld->GetEntityByNetID("ann")}) {
        SCOPED_TRACE(avatar->NetID());
        // Asks the avatar each time, because the component comes and goes during the test.
        const auto prints = [avatar] { return avatar->GetComponent<FootPrintCom>(); };
        StandAt(AWAY, avatar);
        EXPECT_FALSE(prints());
        StandAt(beach, avatar);
        ASSERT_TRUE(prints());
        EXPECT_TRUE(prints()->IsEmitPoint);
        ASSERT_TRUE(prints()->FootPrintEffect) << "the emitter, under the avatar";
        EXPECT_EQ(prints()->FootPrintEffect->Object().Parent(), &avatar->GetSceneObject());
        // Kept to recognise the emitter later: the same one must still serve after a short
        // absence, and this reference turns false when it is destroyed.
        const Ref<ParticleSystem> effect = prints()->FootPrintEffect;

        StandAt(boardwalk, avatar);
        EXPECT_FALSE(prints()->IsEmitPoint);
        // Longer than the two seconds after which prints go once the area is left, so standing in
        // a stop zone does not count as leaving.
        Advance(3);
        ASSERT_TRUE(prints()) << "kept for as long as the avatar stands in the stop zone";
        StandAt(beach, avatar);
        EXPECT_TRUE(prints()->IsEmitPoint) << "back on the sand";

        StandAt(AWAY, avatar);
        EXPECT_FALSE(prints()->IsEmitPoint);
        // With the 0.1 s that each StandAt() takes, the avatar is back after about 1.7 s, just
        // within the two seconds.
        Advance(1.5f);
        StandAt(beach, avatar);
        ASSERT_TRUE(prints()) << "back within the while";
        EXPECT_TRUE(prints()->IsEmitPoint);
        EXPECT_EQ(prints()->FootPrintEffect.Get(), effect.Get()) << "with the same emitter";

        StandAt(AWAY, avatar);
        Advance(1.5f);
        // About 3.3 s have passed since the first time the area was left, but only 1.6 s since the
        // second. The return has cancelled the first countdown.
        EXPECT_TRUE(prints());
        // Brings the time since leaving from 1.6 s to 2.2 s, past the limit.
        Advance(0.6f);
        EXPECT_FALSE(prints()) << "gone two seconds after leaving";
        EXPECT_FALSE(effect) << "and its emitter with it";
    }
    EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(MotionDetectionTest, ASeatsVolumeFollowsTheAvatarUntilItSits) {
    std::vector<Vec3> reported;
    Root().Event->Subscribe<RefInteracionPanelEvent>(
        &listening, [&](const RefInteracionPanelEvent& e) { reported.push_back(e.PlayerPos); });
    const Vec3 bench{10, 0, 10};
    Volume(Detection::INTERACTION_LAYER, bench, Vec3(3)).AddComponent<ObjectInteractionInfo>();
    auto& mine = *Root().EcsWorld->GetPlayerEntity();

    StandAt(bench);
    EXPECT_TRUE(Record(mine, Detection::INTERACTION_LAYER).IsTrigger);
    ASSERT_THAT(reported, Not(IsEmpty()));
    EXPECT_THAT(reported.back(), IsNear(bench));

    // This component marks the avatar as seated. A few frames let the change take hold, and the
    // list is then cleared so that only later reports would show.
    mine.AddComponent<ChairPosCom>();
    Frames(3);
    reported.clear();
    // Half a unit to the side is still well inside the volume, which reaches 1.5 from its middle.
    // The record is cleared by sitting, not by leaving.
    StandAt(bench + Vec3(0.5f, 0, 0));
    EXPECT_FALSE(Record(mine, Detection::INTERACTION_LAYER).IsTrigger);
    EXPECT_THAT(reported, IsEmpty()) << "nothing while seated";
}

}  // namespace
}  // namespace vantoro
