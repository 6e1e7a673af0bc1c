#include "support/physics_test.h"

#include <limits>

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/internal/assembly.h"

namespace vantoro {
namespace {

using namespace physics;

constexpr float INFINITE = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

std::vector<std::string> Names(const std::vector<Hit>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.collider->Object().Name());
    return names;
}

TEST_F(PhysicsTest, CollidersOfATemplateHaveTheirShapesAtTheObjectsScale) {
    struct NoReferences final : Fields::References {
        SceneObject* Object(int) const override { return nullptr; }
        TemplatePtr TemplateOf(int) const override { return nullptr; }
    };
    const struct {
        const char *type, *fields;
        float top;  // at x 0.6, with everything twice the size
    } cases[] = {
        {"BoxCollider", R"({"size": [1, 3, 1], "center": [0, 1, 0], "isTrigger": true})", 5},
        {"SphereCollider", R"({"radius": 0.5})", 0.8f},
        {"CapsuleCollider", R"({"radius": 0.5, "height": 3})", 2.8f},
        {"CylinderCollider", R"({"radius": 0.4, "height": 3})", 3},
        {"CharacterController", R"({"center": [0, 1, 0], "ignoredLayers": [9]})", 3.8f},
    };
    for (const auto& [type, fields, top] : cases) {
        SCOPED_TRACE(type);
        auto& object = SceneObject::Create(type);
        object.SetLocalScale(Vec3(2));
        Assembly assembly("shapes", object);
        assembly.Add(object, type, nlohmann::json::parse(fields));
        assembly.Finish(NoReferences());

        const auto hit = Raycast({{0.6f, 10, 0}, {0, -5, 0}}, INFINITE);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsAt(Vec3(0.6f, top, 0)));
        EXPECT_NEAR(hit->distance, 10 - top, 1e-3);
        object.Destroy();
    }
}

TEST_F(PhysicsTest, CastsAnswerByDistanceThenAgeAndKeepToTheirFilter) {
    Block({-1, -1, 8}, {1, 1, 9}, "Far");
    auto& older = Block({-1, -1, 4}, {1, 1, 5}, "Older").Object();
    Block({-1, -1, 4}, {1, 1, 5}, "Younger");
    Zone({-1, -1, 2}, {1, 1, 3});
    Block({1.4f, -1, 6}, {2, 1, 7}, "Beside");
    Place<SphereCollider>("Around", Vec3(0));
    older.SetLayer(31);
    const Ray ray{Vec3(0), FORWARD};

    EXPECT_THAT(Names(RaycastAll(ray, 500)), ElementsAre("Zone", "Older", "Younger", "Far"));
    EXPECT_THAT(Names(RaycastAll(ray, 7.9f, 1 << 0, Triggers::Ignore)), ElementsAre("Younger"));
    EXPECT_THAT(Raycast(ray, 500)->normal, IsAt(-FORWARD));
    EXPECT_THAT(Names(SphereCastAll(ray, 1.5f, 6)), ElementsAre("Around", "Zone", "Older", "Younger", "Beside"));
    EXPECT_NEAR(SphereCast(ray, 1.5f, 6, 1u << 31)->distance, 2.5f, 1e-4);
    EXPECT_THAT(Names(SphereCastAll(ray, 4.1f, 0)), ElementsAre("Older", "Younger", "Zone", "Around"));
}

TEST_F(PhysicsTest, ARayFromTheFeetMeetsWallsButNeitherTheFloorNorItsOwner) {
    Block({-5, -1, -5}, {5, 0, 1});
    Block({-5, -1, 1}, {5, 0, 5});
    Block({-5, 0, 1.5f}, {5, 2, 2}, "Wall");
    Character(Vec3(0));
    EXPECT_THAT(Names(RaycastAll({Vec3(0), FORWARD}, 2)), ElementsAre("Wall"));
}

TEST_F(PhysicsTest, AQuerySeesEveryChangeMadeBeforeIt) {
    auto& ball = Place<SphereCollider>("Ball", {0, 0, 2});
    auto& other = Place<SphereCollider>("Other", {2, 0, 0});
    auto& parent = SceneObject::Create("Parent");
    const auto found = [] { return OverlapSphere({2, 0, 0}, 0.35f, 1 << 0); };
    EXPECT_THAT(found(), ElementsAre(&other));

    ball.Object().SetParent(&parent);
    parent.Rotate({0, 90, 0});
    EXPECT_THAT(found(), ElementsAre(&ball, &other));
    parent.SetPosition(UP);
    EXPECT_THAT(found(), ElementsAre(&other));
    ball.SetRadius(0.7f);
    EXPECT_THAT(found(), ElementsAre(&ball, &other));
    parent.SetActive(false);
    EXPECT_THAT(found(), ElementsAre(&other));
    parent.SetActive(true);
    other.Object().SetLayer(9);
    EXPECT_THAT(found(), ElementsAre(&ball));
    parent.Destroy();
    EXPECT_THAT(found(), IsEmpty());
    Frames();
    EXPECT_THAT(OverlapSphere(Vec3(0), 50), ElementsAre(&other));
}

TEST_F(PhysicsTest, AbsurdNumbersFindNothingAndDoNoLastingHarm) {
    Floor();
    Zone({-1, 0, -1}, {1, 1, 1});
    auto& character = Character(Vec3(0));
    auto& ball = Place<SphereCollider>("Ball", {5, 1, 0});
    auto& body = ball.Object().AddComponent<RigidBody>();
    for (const float absurd : {NOT_A_NUMBER, INFINITE, -1e30f, 2.1e6f, 0.0f}) {
        SCOPED_TRACE(absurd);
        ball.SetRadius(absurd);
        body.velocity = Vec3(absurd);
        character.Move(Vec3(absurd));
        Frames(2);
        character.Object().SetLocalPose(Vec3(absurd), FromEuler(Vec3(absurd)), Vec3(absurd));
        character.Move(FORWARD);
        Frames(2);
        EXPECT_THAT(RaycastAll({Vec3(absurd) + UP * 9.0f, Vec3(absurd)}, absurd, 1 << 0),
                    Each(Field(&Hit::distance, Ge(0))));
        EXPECT_THAT(OverlapSphere({absurd, 1e30f, 0}, absurd), IsEmpty());
        character.Object().SetLocalPose(Vec3(0));
    }
    character.Move(FORWARD);
    EXPECT_THAT(character.Object().Position(), IsAt(FORWARD));
}

TEST_F(PhysicsTest, BothSidesHearOfATriggerOnceAlsoAfterATeleport) {
    auto& first = Zone({0, 0, 0}, {2, 2, 2}, "First");
    Zone({1, 0, 0}, {30, 2, 2}, "Second");
    auto& mover = Place<SphereCollider>("Mover", {-0.4f, -0.4f, -0.4f}).Object();
    auto& heard = mover.AddComponent<TriggerRecorder>();
    Frames(3);
    EXPECT_THAT(heard.Take(), IsEmpty());

    mover.SetPosition({0, 1, 1});
    Frames(6);
    EXPECT_THAT(heard.Take(), ElementsAre("+First"));
    mover.SetPosition({20, 1, 1});
    Frames(6);
    EXPECT_THAT(heard.Take(), ElementsAre("-First", "+Second"));
    EXPECT_THAT(first.Take(), ElementsAre("+Mover", "-Mover"));
}

TEST_F(PhysicsTest, DisablingOrDestroyingOneSideIsAnExitForTheOther) {
    auto& zone = Zone(Vec3(-1), Vec3(1));
    auto& visitor = Place<SphereCollider>("Visitor", Vec3(0)).Object();
    for (const bool active : {true, false, true}) {
        visitor.SetActive(active);
        Frames(2);
    }
    EXPECT_THAT(zone.Take(), ElementsAre("+Visitor", "-Visitor", "+Visitor"));
    visitor.Destroy();
    engine->Frame(0);
    EXPECT_THAT(zone.Take(), ElementsAre("-Visitor"));
}

TEST_F(PhysicsTest, ATriggerHandlerMayDestroyMoveAndThrow) {
    auto& zone = Zone(Vec3(-1), Vec3(1));
    Place<SphereCollider>("Moved", Vec3(0));
    auto& doomed = Place<SphereCollider>("Doomed", Vec3(0));
    zone.onEnter = [&](Collider& other) {
        doomed.Object().Destroy();
        other.Object().SetPosition({9, 0, 0});
        EXPECT_THAT(OverlapSphere({9, 0, 0}, 1), ElementsAre(&other));
        throw std::runtime_error("careless");
    };
    Frames(6);
    EXPECT_THAT(zone.Take(), ElementsAre("+Moved", "-Moved"));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(PhysicsTest, ABallFallsThroughATriggerBouncesRestsAndStopsWithoutItsBody) {
    Floor();
    auto& zone = Zone({-1, 2.4f, -1}, {1, 2.5f, 1});
    auto& ball = Place<SphereCollider>("Ball", {0, 3.5f, 0}, 0.05f);
    auto& object = ball.Object();
    ball.SetRadius(0.33f);
    auto& body = object.AddComponent<RigidBody>();
    Advance(1.1f);
    EXPECT_GT(object.Position().y, 0.7f);
    EXPECT_GT(body.velocity.y, 0);
    Advance(4);
    EXPECT_THAT(object.Position(), IsAt(Vec3(0, 0.33f, 0)));
    EXPECT_THAT(zone.Take(), ElementsAre("+Ball", "-Ball"));

    body.velocity = RIGHT * 2.0f;
    Advance(0.3f);
    EXPECT_GT(object.Position().x, 0.3f);
    EXPECT_GT(AngleBetween(object.Rotation(), NO_ROTATION), 10);

    body.Destroy();
    object.SetPosition({5, 5, 5});
    Advance(0.5f);
    EXPECT_EQ(object.Position(), Vec3(5));
}

TEST_F(PhysicsTest, AFastBodyWithOnlyATriggerIsStoppedByAThinFloor) {
    Block({-5, -0.05f, -5}, {5, 0, 5});
    auto& ball = Place<SphereCollider>("Ball", {0, 5, 0}, 0.33f);
    ball.SetTrigger(true);
    ball.Object().AddComponent<RigidBody>().velocity = UP * -100.0f;
    Advance(0.5f);
    EXPECT_GT(ball.Object().Position().y, 0.3f);
}

}  // namespace
}  // namespace vantoro
