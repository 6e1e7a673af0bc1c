/*
 * Drives the population code through server messages and checks what comes out of it: entities and
 * their components, logged errors, and events raised for other systems. The fixture enters a home
 * and turns two kinds of event into short strings, so a test can compare a whole history at once.
 * Tests deliver a player list with AppearInSpace, whose optional second argument is the kind of
 * change, then run Frames where a result needs the systems to tick. The last test uses the same
 * delivery path for the build configuration and its lookups.
 */
#include <fmt/format.h>

#include "support/near.h"
#include "world/components/avatar_markers.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_info_com.h"
#include "world/components/interaction_info_com.h"
#include "world/components/prop_model_com.h"
#include "world/scenes/scene_dynamic_build_component.h"
#include "world/space_fixture.h"

namespace vantoro {
namespace {

/// In a home, hearing what the population tells the other systems.
class WorldPopulationTest : public SpaceChangeTest {
protected:
    WorldPopulationTest() {
        EnterHome();
        // The strings pile up for a whole test and are not cleared between deliveries, so a later
        // expectation has to repeat the earlier entries. A state block reads "uid type/key/value",
        // as in "mia 1/3/1".
        Root().Event->Subscribe<ChangeBasicsStateEvent>(&listening, [this](const ChangeBasicsStateEvent& e) {
            blocks.push_back(fmt::format("{} {}/{}/{}", e.UID, e.Ssb.ssbtype(), e.Ssb.key(), e.Ssb.value()));
        });
        Root().Event->Subscribe<ConstraintPlayPosEvent>(&listening, [this](const ConstraintPlayPosEvent& e) {
            // The leading number is the enum value of whom the move is for: 1 for another player,
            // followed by the uid, and 0 for the user's own avatar, which comes with an empty uid.
            moves.push_back(fmt::format("{} {} ({}, {}, {})", static_cast<int>(e.ConstraintObjects), e.UID,
                                        e.ConstraintPos.x, e.ConstraintPos.y, e.ConstraintPos.z));
        });
    }

    static IEntity* Avatar(const std::string& uid) { return Root().EcsWorld->GetEntityByNetID(uid); }

    Scope listening;
    std::vector<std::string> blocks;
    std::vector<std::string> moves;
};

TEST_F(WorldPopulationTest, ANewcomerGetsItsProfileModelMarksAndStates) {
    // Positions are sent in thousandths of a unit and the heading in thousandths of a degree:
    // 180000 is half a turn, hence the forward vector (0, 0, -1) expected below.
    auto mia = Player("mia", 4000, 6000, 180000);
    mia.set_lma(true);
    mia.mutable_tag()->set_star(true);
    mia.mutable_tag()->set_child(true);
    mia.set_scenestatus(2);
    mia.set_actionstatus(1);
    mia.mutable_base()->set_idcard(42);
    mia.mutable_base()->set_bio("你好");
    mia.mutable_base()->mutable_emotion()->set_emoji("7");
    mia.mutable_base()->set_voiceid(5);
    AppearInSpace({mia});

    // This reference, and those to the info and model components, are read again after the second
    // listing, so the test also relies on the entity being kept and not created anew.
    auto& avatar = *Avatar("mia");
    EXPECT_TRUE(avatar.HasComponent<CharacterComponent>());
    EXPECT_FALSE(avatar.HasComponent<PlayerComponent>());
    EXPECT_NE(avatar.GetSceneObject().Tag(), "Player");
    EXPECT_TRUE(avatar.HasComponent<PlayerBannedPostCom>() && avatar.HasComponent<CelebrityCom>() &&
                avatar.HasComponent<TeenagerCom>());
    const auto& info = *avatar.GetComponent<CharacterInfoCom>();
    EXPECT_EQ(std::tie(info.name, info.idStr, info.signature, info.emoji),
              std::make_tuple("阿mia", "第 42 号居民", "你好", "7"));
    EXPECT_EQ(info.voiceId, 5u);
    const auto& model = *avatar.GetComponent<CharacterModelCom>();
    EXPECT_EQ(std::tuple(model.bodyID, model.ModelState),
              std::tuple(101, CharacterModelCom::ModelStateEnum::Transparent));
    // Up to here only the components' data is checked. The body and the animation state are read
    // after frames have run, because the systems fill them in.
    Frames();
    EXPECT_EQ(model.body->Name(), "mei_light") << "the model system builds the body that it asks for";
    EXPECT_EQ(avatar.GetComponent<CharacterAniCom>()->AniState(), CharacterAnimEnum::run);
    EXPECT_THAT(avatar.GetSceneObject().Forward(), IsNear({0, 0, -1}));
    EXPECT_THAT(blocks, ElementsAre("mia 2/1/0"));

    // Listed again: the marks follow the flags, the profile stays, and it is moved there at ground height.
    auto again = Player("mia", 5000, 7000);
    // Differs from the first name on purpose: the name check below shows that a plain listing does
    // not carry a new nickname over. Kind 4, in the next test, does.
    again.mutable_base()->set_nickname("别名");
    auto* block = again.add_ssblist();
    block->set_ssbtype(1);
    block->set_key(3);
    block->set_value(1);
    AppearInSpace({again});
    log.TakeErrors();  // the server listed it twice
    EXPECT_FALSE(avatar.HasComponent<PlayerBannedPostCom>() || avatar.HasComponent<CelebrityCom>() ||
                 avatar.HasComponent<TeenagerCom>());
    EXPECT_EQ(info.name, "阿mia");
    // 5000 and 7000 arrive as x = 5 and z = 7, with y = 0. The first appearance raised no such
    // event, so this is the sole entry.
    EXPECT_THAT(moves, ElementsAre("1 mia (5, 0, 7)"));
    EXPECT_THAT(blocks, ElementsAre("mia 2/1/0", "mia 1/3/1"));
}

TEST_F(WorldPopulationTest, ProfileChangesReloadTheModelOnlyWhenItDiffers) {
    AppearInSpace({Player("mia")});
    auto& model = *Avatar("mia")->GetComponent<CharacterModelCom>();
    Frames();
    // A copy of the handle, not a reference to the field, since otherwise the comparison below
    // would hold the field against itself and pass even after a reload.
    const Ref<SceneObject> body = model.body;
    auto changed = Player("mia");
    changed.mutable_base()->set_nickname("新名字");
    // Status 3 leads to Transparent, as 2 does in the test above, while 1 leads to Normal further
    // down.
    changed.set_scenestatus(3);
    AppearInSpace({changed}, 4);
    Frames();
    EXPECT_EQ(model.body, body) << "the same model keeps its body";
    EXPECT_EQ(model.ModelState, CharacterModelCom::ModelStateEnum::Transparent);
    EXPECT_EQ(Avatar("mia")->GetComponent<CharacterInfoCom>()->name, "新名字");

    // The model id is what decides on a reload: 101 gives the body "mei_light" and 102 gives
    // "kai_light".
    changed.mutable_base()->set_model(102);
    changed.set_scenestatus(1);
    AppearInSpace({changed}, 4);
    Frames();
    EXPECT_EQ(std::tuple(model.bodyID, model.ModelState), std::tuple(102, CharacterModelCom::ModelStateEnum::Normal));
    EXPECT_EQ(model.body->Name(), "kai_light");

    // Kind 4 expects an avatar that is already there. For an unknown uid it logs one error,
    // matched here with the spelling that the code uses.
    AppearInSpace({Player("nobody")}, 4);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Updata Player Entity Type Is Error!")));
}

TEST_F(WorldPopulationTest, TheOwnAvatarListedAgainIsSnappedAndASeatedOneIsLeftWhereItSits) {
    auto& sofa = Root().EcsWorld->CreateEntity(2, {}, "sofa")->AddComponent<InteractionInfoCom>();
    AppearInSpace({Player("mia")});
    // Seating takes both halves: the avatar's component names the sofa by its net id, and the sofa
    // lists the player. Removing the avatar later has to clear the sofa's half too.
    auto& chair = Avatar("mia")->AddComponent<ChairPosCom>();
    chair.InteractionID = "sofa";
    sofa.AddSeatPlayer("mia", {.SeatIndex = 1});

    AppearInSpace({Player(UID, 3000, 4000), Player("mia", 9000, 9000)});
    // Empties the log of what the repeated listing left, so that the check after the reply sees
    // nothing but the error about "gone".
    log.TakeErrors();
    // Mia's (9, 0, 9) is absent because she is seated. The two spaces after 0 enclose the empty
    // uid of the own avatar.
    EXPECT_THAT(moves, ElementsAre("0  (3, 0, 4)"));

    msg::MsgPosResp reply;
    reply.mutable_codemsg()->set_code(200);
    reply.add_decplayers("mia");
    // Nobody here has this uid. It costs one logged error and must not keep the rest of the reply
    // from being applied.
    reply.add_decplayers("gone");
    *reply.add_incplayers() = Player("leo");
    peer.Send(reply);
    // Waits for the arrival and not for the departure; both are in one reply, so once leo is there
    // mia is expected to be gone.
    Await("the position reply", [&] { return Avatar("leo"); });
    EXPECT_EQ(Avatar("mia"), nullptr);
    EXPECT_TRUE(sofa.CurSeatPlayerInfo.empty()) << "the seat is freed";
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("uid:gone")));

    // Kinds 0 and 7 add nobody, while kind 6 takes away leo, whom the reply had added.
    for (const int kind : {0, 7}) AppearInSpace({Player("kim")}, kind);
    EXPECT_EQ(Avatar("kim"), nullptr);
    AppearInSpace({Player("leo")}, 6);
    EXPECT_EQ(Avatar("leo"), nullptr);
}

TEST_F(WorldPopulationTest, TheBuildConfigurationIsLookedUpByColmarAndTown) {
    msg::MsgDynamicConfigPush config;
    const auto addBuildings = [&](const std::string& sceneID, std::vector<std::string> ids) {
        auto& record = *config.add_aboutbuild();
        record.set_senceid(sceneID);
        for (const auto& id : ids) record.add_buildinglist()->mutable_normal()->set_id(id);
    };
    // Ids read colmar-town-space. A lookup for "101" and "02" gathers the buildings of both
    // matching records in list order, t1 and t2 and then t3. It leaves out "102-02-01", which
    // shares only the town, and "101-02", which has no third part.
    addBuildings("101-02-01", {"t1", "t2"});
    addBuildings("101-02", {"broken"});
    addBuildings("102-02-01", {"elsewhere"});
    addBuildings("101-02-02", {"t3"});
    for (const auto* sceneID : {"03", "101-01-9", "101-03-03"}) config.add_aboutinteraction()->set_senceid(sceneID);
    Deliver(config);

    const auto& builds = *Root().sceneBuildComponent;
    EXPECT_THAT(builds.GetAllTentNetID("101", "02"), ElementsAre("t1", "t2", "t3"));
    EXPECT_EQ(builds.GetBuildConfigBySenceID("101-02-02")->senceid(), "101-02-02") << "the short one is passed over";
    // Taken before the interaction lookups, so the count covers the delivery and the two build
    // lookups above.
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
    // Both "03" and "101-03-03" fit town 03, and the bare one, listed first, is returned. Colmar
    // 102 gets null for town 01, since "101-01-9" belongs to another colmar.
    EXPECT_EQ(builds.GetInteractionConfigBySenceID("101", "03")->senceid(), "03");
    EXPECT_EQ(builds.GetInteractionConfigBySenceID("101", "01")->senceid(), "101-01-9");
    EXPECT_EQ(builds.GetInteractionConfigBySenceID("102", "01"), nullptr);

    msg::MsgDynamicConfigPush seatsAlone;
    seatsAlone.add_aboutinteraction()->set_senceid("04");
    Deliver(seatsAlone);
    EXPECT_THAT(builds.GetAllTentNetID("101", "02"), IsEmpty()) << "a push replaces both lists";
    EXPECT_EQ(builds.GetInteractionConfigBySenceID("101", "03"), nullptr);
}

}  // namespace
}  // namespace vantoro
