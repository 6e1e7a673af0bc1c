#include <random>

#include "engine/anim/animator.h"
#include "engine/io/built_in.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen.h"
#include "support/engine_test.h"
#include "support/folders.h"
#include "support/near.h"

namespace vantoro {
namespace {

using nlohmann::json;

class Pointer final : public Behaviour {
public:
    float speed = 0;
    SceneObject* target = nullptr;
    TemplatePtr spawns;

private:
    void Configure(const Fields& fields) override {
        speed = fields["speed"].Or(0.0f);
        target = fields["target"].Object();
        spawns = fields["spawns"].AsTemplate();
    }
};

/// As another program would write it: a triangle at (1, 0, 0), (0, 1, 0), (0, 0, 0), followed by a NaN in the buffer.
const json FOREIGN = json::parse(R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0, 1]}],
    "nodes": [{"name": "A", "mesh": 0, "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068]},
              {"name": "B", "matrix": [2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 4, 5, 6, 1]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.2140, 0, 1, 0.5]}, "alphaMode": "BLEND"}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "componentType": 5121, "count": 3, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 40}],
    "buffers": [{"byteLength": 40,
                 "uri": "data:application/octet-stream;base64,AACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAAAAAADAfw=="}]
})");

class ModelTest : public EngineTest {
protected:
    ModelTest() { RegisterBehaviours<Pointer>(); }

    static SceneObject& Instantiate(const Bytes& bytes) {
        return std::dynamic_pointer_cast<const Template>(DecodeAsset("some/thing.gltf", bytes))->Instantiate();
    }
    static Bytes Fixture(const std::string& name) { return builtin::Read("fixtures/models/" + name + ".glb").value(); }
};

TEST_F(ModelTest, EachInstanceHasItsOwnReferencesAndSharesTheMeshes) {
    const auto yard = builtin::Load<Template>("fixtures/models/yard.glb");
    auto& first = yard->Instantiate();
    auto& second = yard->Instantiate(&first);
    EXPECT_EQ(second.Parent(), &first);
    EXPECT_EQ(second.Name(), "Yard");

    auto& gate = *second.Find("Gate");
    EXPECT_EQ(second.GetComponent<Pointer>()->target, &gate);
    EXPECT_EQ(first.GetComponent<Pointer>()->target, first.Find("Gate"));
    EXPECT_THAT(gate.Position(), IsNear({1, 2, 3}));
    EXPECT_THAT(gate.EulerAngles(), IsNear({10, 90, 0}));
    EXPECT_EQ(gate.Layer(), 9);
    EXPECT_EQ(gate.Tag(), "Player");
    EXPECT_FALSE(second.Find("Cloud")->IsActive());
    EXPECT_EQ(gate.GetComponent<MeshRenderer>()->mesh, first.Find("Cloud")->GetComponent<MeshRenderer>()->mesh);
}

TEST_F(ModelTest, APartIsATemplateThatOutlivesItsFileAndItsInstance) {
    auto& yard = Instantiate(Fixture("yard"));
    const auto part = yard.GetComponent<Pointer>()->spawns;
    yard.Destroy();
    Frames();

    auto& cloud = part->Instantiate();
    EXPECT_TRUE(cloud.IsActive());
    const auto pointers = cloud.GetComponents<Pointer>();
    ASSERT_THAT(pointers, ElementsAre(Field(&Pointer::speed, 1), Field(&Pointer::speed, 2)));
    EXPECT_EQ(pointers[0]->target, nullptr) << "the gate is not in the part";
    EXPECT_EQ(pointers[1]->target, cloud.Find("Puff"));
}

TEST_F(ModelTest, AForeignFileComesInLeftHandedUnderAWrapper) {
    auto& thing = Instantiate(FOREIGN.dump());
    EXPECT_EQ(thing.Name(), "thing");
    EXPECT_THAT(thing.Find("A")->Position(), IsNear({-1, 2, 3}));
    EXPECT_THAT(thing.Find("A")->Forward(), IsNear({-1, 0, 0}));
    EXPECT_THAT(thing.Find("B")->TransformPoint({1, 1, 1}), IsNear({-2, 7, 8}));

    const auto& surface = thing.Find("A")->GetComponent<MeshRenderer>()->mesh->surfaces.at(0);
    const auto& [position, normal, color] = surface.vertices.at(0);
    EXPECT_THAT(position, IsNear({-1, 0, 0}));
    EXPECT_THAT(normal, IsNear({0, 0, 1}));
    EXPECT_THAT(Vec3(color.r, color.g, color.a), IsNear({0.5f, 0, 0.5f}));
}

TEST_F(ModelTest, DamageIsAnErrorThatNamesTheFileAndLeavesNothingBehind) {
    const std::tuple<const char*, json, const char*> cases[] = {
        {"/buffers/0/uri", (SourceFolder() / "CMakeLists.txt").string(), "self-contained"},
        {"/nodes/0/mesh", 1, "no mesh 1"},
        {"/nodes/0/children", {7}, "no node 7"},
        {"/nodes/0/children", {1}, "two parents"},
        {"/nodes/2", {{"children", {2}}}, "cycle"},
        {"/nodes/0/rotation", {0, 0, 0, 0}, "rotation"},
        {"/nodes/0/translation/0", 1e300, "too large"},
        {"/nodes/0/extras/layer", 32, "layer"},
        {"/nodes/0/extras/deep", json::parse(std::string(99, '[') + std::string(99, ']')), "too deeply"},
        {"/nodes/0/extras/behaviours/0", {{"type", "Pointer"}, {"target", {{"node", 9}}}}, "no node 9"},
        {"/nodes/0/extras/behaviours/0", {{"type", "Camera"}, {"fieldOfView", 0}}, "camera"},
        {"/accessors/0/count", 6, "beyond"},
        {"/accessors/0/count", 1ull << 62, "too many"},
        {"/accessors/0/byteOffset", 4, "not finite"},
        {"/bufferViews/0/byteOffset", ~0ull, "beyond"},
        {"/meshes/0/primitives/0/indices", 1, "corner"},
        {"/nodes/0/extras/levels", {{{"beyond", 5}}, {{"beyond", 4}}}, "out of order"},
        {"/nodes/0/extras/levels", {{{"mesh", 3}, {"beyond", 5}}}, "no mesh 3"},
        {"/nodes/0/extras/levels", {{{"mesh", 0}}}, "no distance"},
    };
    for (const auto& [place, value, reason] : cases) {
        SCOPED_TRACE(place);
        json damaged = FOREIGN;
        damaged[json::json_pointer(place)] = value;
        EXPECT_THAT([&] { Instantiate(damaged.dump()); },
                    ThrowsMessage<AssetError>(AllOf(StartsWith("some/thing.gltf: "), HasSubstr(reason))));
        EXPECT_THAT(SceneObject::Roots(), IsEmpty());
    }
}

TEST_F(ModelTest, CutOrMutatedBytesNeverCrash) {
    const Bytes whole = Fixture("walker");
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        EXPECT_THROW(Instantiate(whole.substr(0, length)), AssetError);
    }
    std::mt19937 random(1);
    int survivors = 0;
    for (int round = 0; round < 400; ++round) {
        Bytes bytes = whole;
        // A digit for a digit keeps the JSON whole, which takes the damage to the checks behind the parser.
        const bool digit = round % 2;
        const auto place =
            digit ? bytes.find_first_of("0123456789", random() % bytes.find("BIN")) : random() % bytes.size();
        bytes.at(std::min(place, bytes.size() - 1)) = static_cast<char>(digit ? '0' + random() % 10 : random());
        try {
            auto& walker = Instantiate(bytes);
            Frames();
            walker.Destroy();
            ++survivors;
        } catch (const AssetError&) {
        }
    }
    EXPECT_THAT(survivors, AllOf(Gt(0), Lt(400)));
}

class AnimatorTest : public ModelTest {
protected:
    SceneObject& walker = Instantiate(Fixture("walker"));
    Animator& animator = *walker.GetComponent<Animator>();
    SceneObject& body = *walker.Find("Body");
    SceneObject& leg = *walker.Find("Body/Leg");
};

TEST_F(AnimatorTest, TheFirstStateLoopsAtItsSpeedAndPlayingItAgainDoesNotRestartIt) {
    Advance(0.5f);
    animator.Play("Idle");
    animator.SetFloat("IdleSpeed", 2);
    Advance(0.5f);
    EXPECT_THAT(body.Position(), IsNear({1.5f, 1, 0}));
    Advance(0.5f);
    EXPECT_THAT(body.Position(), IsNear({0.5f, 1, 0}));

    walker.SetActive(false);
    Advance(0.25f);
    EXPECT_THAT(body.Position(), IsNear({0.5f, 1, 0}));
}

TEST_F(AnimatorTest, ABoolFadesBetweenStatesEvenWhileTheOldOneIsAskedForEveryFrame) {
    Advance(1);
    animator.SetBool("IsWalk", true);
    Frames(4);
    EXPECT_THAT(body.Position().x, AllOf(Gt(0.2f), Lt(0.8f)));
    for (int frame = 4; frame < 45; ++frame) {
        animator.Play("Idle");
        Frames();
    }
    EXPECT_EQ(animator.CurrentState(), "Walk");
    EXPECT_THAT(body.Position(), IsNear({0, 1, 0}));
    EXPECT_THAT(leg.Forward(), IsNear({-1, 0, 0}));

    animator.SetBool("IsWalk", false);
    Advance(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_THAT(leg.Forward(), IsNear(FORWARD));
}

TEST_F(AnimatorTest, PosesHoldStepsJumpAndMistakesAreHarmless) {
    animator.Play("Sit");
    animator.SetBool("IsWalk", true);
    animator.Play("Fly");
    leg.Destroy();
    Advance(2);
    EXPECT_TRUE(log.Has("no animation state Fly"));
    EXPECT_THAT(body.Position(), IsNear({0, 0.5f, 0}));

    animator.Play("Grow");
    Advance(0.9f);
    EXPECT_THAT(body.LocalScale(), IsNear(Vec3(2)));
    Advance(0.3f);
    EXPECT_THAT(body.LocalScale(), IsNear(Vec3(3)));
}

TEST(MeshLevelTest, ALevelBeginsAtItsDistanceAndStaysALittleNearerIn) {
    const std::vector<MeshLevel> levels{{nullptr, 20}, {nullptr, 30}};
    const std::tuple<float, int, int> cases[] = {
        // depth, shown last, shown now
        {10, 0, 0}, {19.9f, 0, 0}, {20, 0, 1}, {19.5f, 1, 1}, {18.9f, 1, 0}, {29, 1, 1},
        {30, 1, 2}, {29, 2, 2},    {28, 2, 1}, {35, 0, 2},    {5, 2, 0},     {25, 7, 1},
    };
    for (const auto& [depth, shown, expected] : cases) {
        EXPECT_EQ(MeshRenderer::ChooseLevel(levels, depth, shown), expected) << depth << " after " << shown;
    }
    EXPECT_EQ(MeshRenderer::ChooseLevel({}, 100, 1), 0);
}

using CameraTest = EngineTest;

TEST_F(CameraTest, ProjectsToPixelsAndBack) {
    auto& eye = SceneObject::Create("Eye");
    const auto& camera = eye.AddComponent<Camera>();
    const Vec2 size = screen::Size(), centre = size / 2.0f;
    const float edge = 10 * std::tan(glm::radians(30.0f));
    EXPECT_THAT(camera.WorldToScreen({0, edge, 10}), IsNear({centre.x, size.y, 10}, 0.1f));
    EXPECT_THAT(camera.WorldToScreen({edge / 4, 0, 10}), IsNear({centre.x + size.y / 8, centre.y, 10}, 0.1f));
    EXPECT_LT(camera.WorldToScreen({0, 0, -1}).z, 0);
    EXPECT_TRUE(std::isfinite(camera.WorldToScreen({1, 0, 0}).x));

    eye.SetLocalPose({5, 13, -12}, FromEuler({47.291f, 0, 0}));
    EXPECT_THAT(camera.WorldToScreen({5, 0, 0}), IsNear({centre, std::hypot(13, 12)}, 0.1f));
    const Vec3 point{7, 1, 4};
    const Ray ray = camera.ScreenToRay(camera.WorldToScreen(point));
    EXPECT_THAT(ray.origin + ray.direction * glm::distance(ray.origin, point), IsNear(point));
}

TEST_F(CameraTest, TheMainOneIsTaggedAndLive) {
    auto& eye = SceneObject::Create("Eye");
    auto& camera = eye.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    eye.SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &camera);
    eye.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

using SceneLoadTest = EngineTest;

TEST_F(SceneLoadTest, ASwitchSparesOnlyWhatIsKept) {
    const Ref kept = &SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    for (const auto load : {scenes::Load, scenes::LoadAsync}) {
        const Ref passing = &SceneObject::Create("Passing");
        const Ref oldCamera = Camera::Main();
        const auto request = load("Course");
        EXPECT_FALSE(request.IsDone());
        ASSERT_TRUE(WaitFor([&] { return request.IsDone(); }));
        EXPECT_TRUE(request.Result());
        EXPECT_EQ(scenes::ActiveName(), "Course");
        EXPECT_TRUE(kept && Camera::Main());
        EXPECT_FALSE(passing || oldCamera);
    }
}

TEST_F(SceneLoadTest, AMissingSceneLeavesThePresentOne) {
    const Ref present = &SceneObject::Create("Present");
    for (const auto load : {scenes::Load, scenes::LoadAsync}) {
        const auto request = load("Nowhere");
        Frames(2);
        EXPECT_FALSE(request.Result());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("scenes/Nowhere.glb")));
        EXPECT_TRUE(present);
    }
}

}  // namespace
}  // namespace vantoro
