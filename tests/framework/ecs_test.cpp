/*
 * Exercises the entity world through what its systems get to see. Tracer systems write each phase
 * they run into one shared trace, which the tests compare or clear between steps, while Cared adds
 * a short-lived bridge system to show what a newcomer is given. Together they check that sets kept
 * up to date over time agree with sets built afresh, also when entities are destroyed in mid-loop,
 * from outside the world or by closing it.
 */
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/resources/resources_manager.h"
#include "support/client_test.h"

namespace vantoro {
namespace {

struct Position final : IComponent {
    void Reset() override { x = 0; }
    // Starts at -1 so that a test reading 0 knows that Reset has run.
    int x = -1;
};

bool HasPosition(const IEntity& entity) {
    return entity.HasComponent<Position>();
}

// Joins the IDs in the order of iteration, so comparisons check the order of a set as well as its
// members.
std::string Ids(const EntitySet& entities) {
    std::string ids;
    for (const auto& entity : entities) ids += entity.NetID();
    return ids;
}

struct Tracer final : BaseController {
    Tracer(std::string tracerName, std::vector<std::string>* to) : name(std::move(tracerName)), trace(to) {}

    bool IsCareEntity(const IEntity& entity) const override { return HasPosition(entity); }
    void Start() override { trace->push_back(name + " start"); }
    void Update(const EntitySet& entities) override { trace->push_back(name + " update " + Ids(entities)); }
    void PostUpdate(const EntitySet&) override { trace->push_back(name + " post"); }
    void StepUpdate(const EntitySet&) override { trace->push_back(name + " step"); }
    void Destroy() override { trace->push_back(name + " destroy"); }

    std::string name;
    // Not owned. It points into the fixture and must outlive the system, whose Destroy still
    // writes to it.
    std::vector<std::string>* trace;
};

class EcsTest : public ClientTest {
protected:
    EcsTest() : ClientTest(Content::Sample) {
        // Must precede the first entity: a component class that a row names but the world cannot
        // find is logged as an error.
        ComponentFactory::Register<Position>();
        CopyBundles();
        StartResources();
        Root().InitECS();
    }
    // Quits here rather than leaving it to the base class, because by then the trace that the
    // systems write to in Destroy would be gone.
    ~EcsTest() override { Quit(); }

    static EcsWorld& World() { return *Root().EcsWorld; }
    // Dereferences the result, so it suits only rows that yield an entity; tests of bad rows call
    // CreateEntity directly.
    static Entity& Create(const char* netId, int row = 1) { return *World().CreateEntity(row, {1, 2, 3}, netId); }
    void AddTracers() {
        std::vector<std::unique_ptr<ISystem>> systems;
        for (const auto* name : {"A", "B"}) systems.push_back(std::make_unique<Tracer>(name, &trace));
        World().OnInitECS(std::move(systems));
    }
    /// Whom a bridge system that is added now sees on the next frame.
    std::string Cared() {
        std::string ids;
        const auto bridge =
            World().AddBridgeSystem(HasPosition, {&Root(), [&](const EntitySet& set) { ids = Ids(set); }});
        Frames();
        // The callback writes to a local variable by reference, so the system has to be removed
        // before this returns.
        World().DestroyBridgeSystem(bridge);
        return ids;
    }

    std::vector<std::string> trace;
};

TEST_F(EcsTest, SystemsRunInOrderOverTheEntitiesTheyCareForAndEndBeforeThem) {
    AddTracers();
    const Ref cared = &Create("a");
    Create("b", 2);
    // One frame of 0.02 s holds a single fixed step. The phases interleave: both systems start,
    // then both step, update and post, instead of A finishing before B begins. Entity b has no
    // Position and stays out of the sets.
    engine->Frame(0.02f);
    EXPECT_THAT(std::exchange(trace, {}),
                ElementsAre("A start", "B start", "A step", "B step", "A update a", "B update a", "A post", "B post"));

    // The new world starts without the tracers, so the trace ends with their destruction. The old
    // entity is parked, stripped and inactive, which is why the reference to it stays usable.
    Root().CloseECS();
    Root().InitECS();
    Frames();
    EXPECT_THAT(trace, ElementsAre("A destroy", "B destroy"));
    EXPECT_FALSE(cared->HasComponent<Position>() || cared->Object().IsActive());
    EXPECT_EQ(ComponentHolder::Get<EcsWorld>(), &World());
    EXPECT_EQ(&Create("c"), cared.Get()) << "the parked object and its entity are used again";
    EXPECT_EQ(cared->Object().Name(), "Entity:" + std::to_string(cared->EntityID()));
    EXPECT_EQ(cared->Object().Position(), Vec3(1, 2, 3));
}

TEST_F(EcsTest, ComponentsAreAddedAndRemovedOnceAndTheSetsFollow) {
    AddTracers();
    auto& entity = Create("a");
    auto& position = *entity.GetComponent<Position>();
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(&entity.AddComponent<Position>(), &position);
    // Set to something other than 0 so that the reset on removal shows.
    position.x = 5;
    EXPECT_TRUE(entity.RemoveComponent<Position>());
    EXPECT_EQ(position.x, 0) << "reset, and still there for the rest of the frame";
    EXPECT_TRUE(entity.RemoveComponent<Position>()) << "not held: logged, and still not held";
    EXPECT_FALSE(entity.HasComponent<Position>());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("AddComponent Repeat!"), "实体中本就没有这个组件"));
    Frames();
    // Nothing follows "update": a system still runs when its set is empty.
    EXPECT_THAT(trace, Contains("A update "));
}

TEST_F(EcsTest, ALoopMayDestroyAndCreateEntitiesAndEndItsOwnSystem) {
    for (const auto* id : {"a", "b", "c"}) Create(id);
    std::string walked;
    Ref<IBridgeSystem> bridge;
    bridge = World().AddBridgeSystem(HasPosition, {&Root(), [&](const EntitySet& entities) {
                                                       // The system removes itself while its callback runs.
                                                       // The pass must still finish, and the second frame
                                                       // must not start another.
                                                       World().DestroyBridgeSystem(bridge);
                                                       for (auto& entity : entities) {
                                                           walked += entity.NetID();
                                                           if (entity.NetID() != "a") continue;
                                                           // At a, the loop removes b, which lies ahead, then a
                                                           // itself, and adds d. So b is skipped and d is still
                                                           // reached in the same pass, which gives "acd".
                                                           World().DestroyEntity(*World().GetEntityByNetID("b"));
                                                           World().DestroyEntity(entity);
                                                           Create("d");
                                                       }
                                                   }});
    Frames(2);
    EXPECT_EQ(walked, "acd");
    EXPECT_EQ(Cared(), "cd");
}

TEST_F(EcsTest, EntitiesMadeAfterOthersWereFreedJoinTheSetsTheyLeft) {
    AddTracers();
    for (const auto* id : {"a", "b", "c"}) Create(id);
    Frames();
    // Destroys the scene objects behind the world's back, so the world has to notice by itself and
    // drop both entities from its sets.
    for (const auto* id : {"a", "b"}) World().GetEntityByNetID(id)->Object().Destroy();
    Frames();
    for (const auto* id : {"d", "e"}) Create(id);
    trace.clear();
    Frames();
    EXPECT_THAT(trace, Contains("A update cde"));
    EXPECT_EQ(Cared(), "cde");
}

TEST_F(EcsTest, TheFirstOfANetIdIsFoundAndOneDestroyedFromOutsideIsForgotten) {
    // The player's entity is the one whose net ID equals the signed-in uid. With two of them the
    // first wins, and the second takes over once the first is gone.
    Root().GetSignedInUser = [] { return Vantoro::SignedInUser{.uid = "me"}; };
    EXPECT_EQ(World().GetPlayerEntity(), nullptr);
    auto &first = Create("me"), &second = Create("me");
    EXPECT_EQ(World().GetPlayerEntity(), &first);
    first.Object().Destroy();
    Frames();
    EXPECT_EQ(World().GetPlayerEntity(), &second);
    EXPECT_EQ(Cared(), "me");
}

TEST_F(EcsTest, BadRowsAreLoggedAndATakenIdThrows) {
    // Row 3 names an unknown component class. That is logged, but the entity is still made and
    // keeps its valid components.
    EXPECT_TRUE(Create("a", 3).HasComponent<Position>());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("指定组件类不存在: Game.Scripts.Entity.Nonsense")));
    for (const int row : {4, 99}) {
        EXPECT_EQ(World().CreateEntity(row, {}, "b"), nullptr);
        EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
    }
    World().CreateEntity(1, {}, "c", -7);
    // An explicit ID already in use throws, unlike a bad row, which logs and returns null. The
    // failed entity must not show in the sets, hence "ac".
    EXPECT_THROW(World().CreateEntity(1, {}, "d", -7), VantoException);
    EXPECT_EQ(Cared(), "ac");
}

TEST_F(EcsTest, QuittingEndsTheSystemsButLeavesTheEntitiesAlone) {
    AddTracers();
    // Would record "emptied" if quitting stripped the entity. It is bound to no passing owner, so
    // its silence means that nothing changed.
    Create("a").OnComponentChanged.Add(Owner::Forever(), [this] { trace.push_back("emptied"); });
    trace.clear();
    Quit();
    EXPECT_THAT(trace, ElementsAre("A destroy", "B destroy"));
}

}  // namespace
}  // namespace vantoro
