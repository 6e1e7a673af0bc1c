/*
 * Checks the data that avatars, seats and portals carry, and the hooks that follow the own avatar.
 * The first tests use bare components without a world; AvatarRecordsWorldTest adds a started
 * client with sample content and a world. PlayerSystemsTest builds on that but swaps the world for
 * one with two recording systems, whose traces are compared entry by entry. Frames must pass
 * before a change made to entities or animators shows up in those checks.
 */
#include "engine/anim/animator.h"
#include "engine/io/built_in.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/resources/template_load.h"
#include "support/client_test.h"
#include "world/components/avatar_markers.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_info_com.h"
#include "world/components/character_model_com.h"
#include "world/components/character_move_com.h"
#include "world/components/interaction_info_com.h"
#include "world/components/player_collider_go_to_space.h"
#include "world/systems/base_player_controller.h"

namespace vantoro {
namespace {

constexpr char WALKER[] = "world/walker.glb";
/// A row of the sample entity table without components of its own.
constexpr int BARE_ROW = 2;

TEST(AvatarRecordsTest, ResetsKeepWhatTheOtherSystemsStillNeed) {
    CharacterInfoCom info;
    info.name = "阿青";
    info.signature = "hi";
    info.gender = 2;
    info.idStr = "第 7 号居民";
    info.emoji = "1";
    info.emotionContent = "开心";
    info.voiceId = 9;
    // Reset is partial: the name is emptied, the signature falls back to a default text rather
    // than to nothing, and voiceId returns to 0, while gender, idStr, emoji and emotionContent
    // stay.
    info.Reset();
    EXPECT_EQ(info.name, "");
    EXPECT_EQ(info.signature, "没有编写个性签名哦");
    EXPECT_EQ(info.voiceId, 0u);
    EXPECT_EQ(std::tie(info.gender, info.idStr, info.emoji, info.emotionContent),
              std::make_tuple(2, "第 7 号居民", "1", "开心"));

    CharacterMoveCom move;
    move.characterPos = {1, 2, 3};
    move.characterRot = {0, 90, 0};
    move.moveDirection = {1, 0, 0};
    move.CharacterPosQueue.push({4, 0, 4});
    move.CharacterRotQueue.push(45);
    move.LastPos = Vec3(4, 0, 4);
    move.Reset();
    // One sum covers three vectors: before the reset it was (2, 92, 3), and as no component was
    // negative, a vector left as it was could not be cancelled by another.
    EXPECT_EQ(move.characterPos + move.characterRot + move.moveDirection, Vec3(0));
    // One entry in each queue: movement still waiting outlives the reset, as does LastPos.
    EXPECT_EQ(move.CharacterPosQueue.size() + move.CharacterRotQueue.size(), 2u);
    EXPECT_EQ(move.LastPos, Vec3(4, 0, 4));
}

TEST(AvatarRecordsTest, AnimationStateRemembersOnlyRealChanges) {
    CharacterAniCom ani;
    ani.SetAniState(CharacterAnimEnum::run);
    // If setting the same state again counted as a change, LastAniState would now be run instead
    // of idle.
    ani.SetAniState(CharacterAnimEnum::run);
    EXPECT_EQ(ani.LastAniState, CharacterAnimEnum::idle);
    // Reset counts as a change from run to idle, so it records run as the last state instead of
    // clearing the history.
    ani.Reset();
    EXPECT_EQ(std::pair(ani.AniState(), ani.LastAniState), std::pair(CharacterAnimEnum::idle, CharacterAnimEnum::run));
}

TEST(AvatarRecordsTest, EachSeatStyleGivesItsPose) {
    using enum InteractionStyle;
    const std::vector<std::pair<InteractionStyle, InteractionAnim>> cases = {
        {Home_Bed, InteractionAnim::LieDown},
        {Square_Hammock, InteractionAnim::LieDown},
        {Square_Swing, InteractionAnim::Sitting_Waggle},
        {Square02_Swing, InteractionAnim::Sitting_Waggle},
        {Square_DeckChair, InteractionAnim::Skirt},
        {Square02_DeckChair, InteractionAnim::Skirt},
        {Home_Sofa, InteractionAnim::Sit},
        {Square02_Chair1, InteractionAnim::Sit},
    };
    for (const auto& [style, pose] : cases) {
        SCOPED_TRACE(static_cast<int>(style));
        CharacterAniCom ani;
        // Set beforehand so that the false expected below can only come from
        // ChangeInteractionAnim.
        ani.IsIdle = true;
        ani.ChangeInteractionAnim(style);
        EXPECT_EQ(ani.CurInteractionAnim, pose);
        EXPECT_EQ(std::pair(ani.AniState(), ani.IsIdle), std::pair(CharacterAnimEnum::sit, false));
    }

    CharacterAniCom ani;
    ani.SetAniState(CharacterAnimEnum::run);
    // The states go idle, run, sit, idle, so the last state ends as sit; run has been pushed out
    // by sitting down.
    ani.ChangeInteractionAnim(Home_Chair);
    // Raised again, because standing up with None must clear the flag just as sitting down does.
    ani.IsIdle = true;
    ani.ChangeInteractionAnim(None);
    EXPECT_EQ(std::tuple(ani.AniState(), ani.LastAniState, ani.CurInteractionAnim, ani.IsIdle),
              std::tuple(CharacterAnimEnum::idle, CharacterAnimEnum::sit, InteractionAnim::None, false));
}

// A client on the sample content with a world, for components that need entities, models or the
// pool.
class AvatarRecordsWorldTest : public ClientTest {
protected:
    AvatarRecordsWorldTest() : ClientTest(Content::Sample) {
        // The bundles are in place before the resources start, and the world is set up last.
        CopyBundles();
        StartResources();
        Root().InitECS();
    }
    // Quits here, in the derived destructor, while the members of ClientTest still exist.
    ~AvatarRecordsWorldTest() override { Quit(); }

    static EcsWorld& World() { return *Root().EcsWorld; }
    // Uses the bare row, so an entity has no components from the table and a test adds those it
    // needs.
    static IEntity& Create(const std::string& uid) { return *World().CreateEntity(BARE_ROW, {0, 0, 0}, uid); }
};

TEST_F(AvatarRecordsWorldTest, SeatsKeepTheirFirstOccupantAndIgnoreStrangersLeaving) {
    auto& seat = Create("seat-1").AddComponent<InteractionInfoCom>();
    seat.AddSeatPlayer("u1", {.SeatIndex = 0, .InteractionData = {.ID = "seat-1"}});
    // The same player under another index: the second entry is refused with one error, and the
    // seat index stays 0 instead of becoming 1.
    seat.AddSeatPlayer("u1", {.SeatIndex = 1, .InteractionData = {.ID = "seat-1"}});
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("已有此玩家")));
    // Removing an unknown id is no error and leaves u1 seated, as the size of 1 shows.
    seat.RemoveSeatPlayer("nobody");
    ASSERT_EQ(seat.CurSeatPlayerInfo.size(), 1u);
    EXPECT_EQ(seat.CurSeatPlayerInfo.at("u1").SeatIndex, 0);
    seat.RemoveSeatPlayer("u1");
    EXPECT_TRUE(seat.CurSeatPlayerInfo.empty());
}

TEST_F(AvatarRecordsWorldTest, AModelResetLeavesTheBodyIdleInThePoolForTheNextAvatar) {
    CharacterModelCom model;  // on no avatar, so that the model system leaves the body alone
    auto* body = TemplateLoad::Instance().Loads(WALKER);
    ASSERT_NE(body, nullptr);
    auto& animator = *body->GetComponent<Animator>();
    // Brought to Walk first, so that the Idle seen after the reset is the reset's doing and not
    // the starting state.
    animator.SetBool("IsWalk", true);
    Frames(2);
    ASSERT_EQ(animator.CurrentState(), "Walk");
    auto& head = SceneObject::Create("Head");
    model.body = body;
    model.head = &head;
    model.bodyID = 7;
    model.IsNeedReload = true;

    model.Reset();
    Frames();
    // The animator reference outlives the reset only because the body goes back to the pool
    // instead of being destroyed.
    EXPECT_FALSE(animator.GetBool("IsWalk"));
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // The defaults: no head is -1, and the body falls back from 7 to 100.
    EXPECT_EQ(std::pair(model.headID, model.bodyID), std::pair(-1, 100));
    // The flag stays raised, so whoever uses the component next still gets a body built.
    EXPECT_TRUE(model.IsNeedReload);
    EXPECT_FALSE(model.head);
    // Loading the same path gives the very same object, which shows that the reset returned it to
    // the pool.
    EXPECT_EQ(TemplateLoad::Instance().Loads(WALKER), body);

    model.body = nullptr;
    // With body and head both empty, Reset must pass without touching either.
    model.Reset();  // nothing to let go of
}

TEST_F(AvatarRecordsWorldTest, SeatAndPortalDataComeFromTheModel) {
    auto& seat = builtin::Load<Template>("fixtures/models/seat.glb")->Instantiate();
    const auto& data = *seat.GetComponent<ObjectInteractionInfo>()->objectInteractions;
    EXPECT_EQ(std::tuple(data.IsChat, data.IsAllShowBtn, data.Style, data.Offsets),
              std::tuple(true, true, InteractionStyle::Square_Hammock, Vec2(0, -0.4f)));
    // An assertion that ends the test, since the second element is indexed right after.
    ASSERT_EQ(data.GrounpPoints.size(), 2u);
    const auto& second = data.GrounpPoints[1];
    EXPECT_EQ(second.GrounpID, 1);
    // The points refer to nodes of this instance, found by name below it, and not to nodes of the
    // template.
    EXPECT_EQ(second.SeatPoint.Get(), seat.Find("Seat1"));
    EXPECT_EQ(second.StandPoint.Get(), seat.Find("Stand1"));

    const auto& door = *seat.Find("Door")->GetComponent<PlayerColliderGoToSpace>();
    // The ids are text, so the leading zero of "03" has to survive loading.
    EXPECT_EQ(std::tie(door.targetTownId, door.targetSpaceId, door.targetScenceName),
              std::make_tuple("03", "03", "咖啡馆"));
}

/// Records which player hooks run, and with whom.
struct PlayerProbe final : BasePlayerController {
    void PlayerUpdate(IEntity& player) override { trace.push_back("update " + player.NetID()); }
    void PlayerStepUpdate(IEntity& player) override { trace.push_back("step " + player.NetID()); }
    void PlayerPostUpdate(IEntity& player) override { trace.push_back("post " + player.NetID()); }
    // Reads the entity that the base class holds, so a test can ask for it without any hook having
    // run.
    std::string Seen() const { return _playerEntity ? _playerEntity->NetID() : "none"; }

    std::vector<std::string> trace;
};

// Records the hooks of a view. Its update takes a pointer because it also runs without an own
// avatar, which is traced as "update none".
struct ViewProbe final : BasePlayerBehavior {
    void FindPlayerEntity() override { trace.push_back("find"); }
    void MissPlayerEntity() override { trace.push_back("miss"); }
    void PlayerUpdate(IEntity* player) override { trace.push_back("update " + (player ? player->NetID() : "none")); }

    std::vector<std::string> trace;
};

class PlayerSystemsTest : public AvatarRecordsWorldTest {
protected:
    /// A world of these two systems alone.
    PlayerSystemsTest() {
        // The base fixture has already opened a full world; it is closed before another takes its
        // place in Root().
        Root().CloseECS();
        Root().EcsWorld = &Root().Object().AddComponent<EcsWorld>();
        Root().EcsWorld->OnInit();
        std::vector<std::unique_ptr<ISystem>> systems;
        systems.push_back(std::make_unique<PlayerProbe>());
        systems.push_back(std::make_unique<ViewProbe>());
        // Taken before the vector is moved away. Moving it hands over the unique_ptrs but leaves
        // the systems where they are, so both pointers stay valid while the world keeps them; the
        // casts rely on the order of the two pushes.
        probe = static_cast<PlayerProbe*>(systems[0].get());
        view = static_cast<ViewProbe*>(systems[1].get());
        World().OnInitECS(std::move(systems));
    }

    // PlayerComponent is what marks an entity as the own avatar for these systems.
    IEntity& CreatePlayer(const std::string& uid) {
        auto& entity = Create(uid);
        entity.AddComponent<PlayerComponent>();
        return entity;
    }

    // Not owned: the systems were handed to the world, so neither pointer may be used once that
    // world is closed.
    PlayerProbe* probe;
    ViewProbe* view;
};

TEST_F(PlayerSystemsTest, PlayerHooksRunOnlyWhileTheOwnAvatarExists) {
    // A character without PlayerComponent is someone else's avatar and must set off no hook.
    Create("other").AddComponent<CharacterComponent>();
    engine->Frame(0.02f);
    EXPECT_THAT(probe->trace, IsEmpty());
    EXPECT_EQ(probe->Seen(), "none");

    auto& player = CreatePlayer("me");
    Root().Event->FireNow(SetPlayerEntityEvent{.PlayerEntity = &player});
    EXPECT_EQ(probe->Seen(), "me");  // before any pass of the world
    // A single frame of 0.02 seconds gives one step, one update and one post, in that order; more
    // frames would repeat the entries and break the exact match.
    engine->Frame(0.02f);
    EXPECT_THAT(probe->trace, ElementsAre("step me", "update me", "post me"));

    World().DestroyEntity(player);
    // Cleared after the destruction, so that only hooks run by later frames would be left in the
    // trace.
    probe->trace.clear();
    Frames();
    EXPECT_THAT(probe->trace, IsEmpty());
    EXPECT_EQ(probe->Seen(), "none");
}

TEST_F(PlayerSystemsTest, TheViewHearsTheOwnAvatarFoundAndMissedInsteadOfItsHook) {
    Frames();
    auto& player = CreatePlayer("me");
    Frames(2);
    World().DestroyEntity(player);
    Frames(2);
    // One entry for each of the five frames: nobody yet, found, updated, missed, nobody again. In
    // the frame where the avatar comes or goes, find or miss takes the place of the update.
    EXPECT_THAT(view->trace, ElementsAre("update none", "find", "update me", "miss", "update none"));
}

TEST_F(PlayerSystemsTest, TwoOwnAvatarsAreRefused) {
    CreatePlayer("me");
    CreatePlayer("me too");
    // Neither of the two is picked: the error is logged and no player hook runs for either.
    Frames();
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("存在两个 Player!")));
    EXPECT_THAT(probe->trace, IsEmpty());
}

}  // namespace
}  // namespace vantoro
