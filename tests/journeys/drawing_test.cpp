/*
 * Puts boxes in front of a camera in a real window and compares single pixels with expected
 * colours. A test changes the scene and then calls Pixel, which lets frames pass before it reads,
 * or PixelAt, which first projects a world point through the fixture's camera. The boxes come from
 * one template held by the fixture, so a change to one copy can be checked against another. The
 * last test leaves this setup for a loaded scene and follows a label over a walking model.
 */
#include "engine/io/built_in.h"
#include "engine/render/internal/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/internal/display.h"
#include "engine/ui/screen.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "support/stick_walker.h"

namespace vantoro {
namespace {

const Vec3 BOX{0x80, 0xC0, 0xF0};
// The background set in AddCamera, {1, 0.8, 0.2}, times 255: 255, 204, 51.
const Vec3 BACKGROUND{0xFF, 0xCC, 0x33};

auto Looks(Vec3 color) {
    return IsNear(color, 3);
}

/// A camera at the origin with the sun behind it.
class DrawingTest : public EngineTest {
protected:
    // The camera member is initialised before this body runs. Only this camera gets the tag; a
    // second one from AddCamera stays untagged.
    DrawingTest() : EngineTest(Mode::Window) { camera.Object().SetTag("MainCamera"); }

    static Camera& AddCamera() {
        auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera.background = {1, 0.8f, 0.2f};
        // The light travels the way the camera looks, so faces turned to the camera show their
        // full colour and can be compared with BOX unshaded.
        camera.sunDirection = FORWARD;
        return camera;
    }
    SceneObject& AddBox(Vec3 position) {
        auto& object = box->Instantiate();
        object.SetPosition(position);
        return object;
    }
    Vec3 Pixel(Vec2 point) {
        Frames();
        return user.ColorAt(point);
    }
    Vec3 PixelAt(Vec3 world) { return Pixel(camera.WorldToScreen(world)); }

    Camera& camera = AddCamera();
    TemplatePtr box = builtin::Load<Template>("fixtures/models/box.glb");
};

TEST_F(DrawingTest, ABoxIsDrawnInItsColourWhereTheCameraProjectsIt) {
    AddBox({1.5f, 2, 10});
    EXPECT_THAT(Pixel(screen::Size() * Vec2(0.8f, 0.68f)), Looks(BOX)) << "+x is right and +y is up";
    // The mirror image of the point above, 0.2 = 1 - 0.8, so a picture flipped left to right
    // fails.
    EXPECT_THAT(Pixel(screen::Size() * Vec2(0.2f, 0.68f)), Looks(BACKGROUND));

    camera.Object().SetLocalPose({-1, 5, 0}, FromEuler({20, 10, 15}));
    // The front face is at z 9.5 and its edges are 0.5 from the centre, so 0.46 must hit and 0.54
    // must miss. Only the right and lower edges will do: the camera is now to the left of the box
    // and above it, so past the other two edges the box's own side and top would be seen.
    for (const Vec2 side : {Vec2(1, 0), Vec2(0, -1)}) {
        EXPECT_THAT(PixelAt(Vec3(Vec2(1.5f, 2) + side * 0.46f, 9.5f)), Looks(BOX));
        EXPECT_THAT(PixelAt(Vec3(Vec2(1.5f, 2) + side * 0.54f, 9.5f)), Looks(BACKGROUND));
    }
    Screenshot("box");

    // With the light coming from behind the box, its front keeps only the ambient half: 0x80,
    // 0xC0, 0xF0 become 0x40, 0x60, 0x78.
    camera.sunDirection = -FORWARD;
    camera.ambientColor = {0.5f, 0.5f, 0.5f};
    EXPECT_THAT(PixelAt({1.5f, 2, 9.5f}), Looks(BOX / 2.0f));
}

TEST_F(DrawingTest, EachCopyHasItsOwnLookAndCanVanish) {
    using Change = void (*)(SceneObject&);
    // Lambdas without captures convert to the plain function pointer. A negative scale reverses
    // the winding of the triangles, yet the mirrored box must still show its front. The tint
    // multiplies each channel: 0xC0 * 0.5 gives 0x60.
    const std::tuple<const char*, Change, Vec3> cases[] = {
        {"inactive", [](SceneObject& o) { o.SetActive(false); }, BACKGROUND},
        {"disabled", [](SceneObject& o) { o.GetComponent<MeshRenderer>()->SetEnabled(false); }, BACKGROUND},
        {"other layer", [](SceneObject& o) { o.SetLayer(Camera::PREVIEW_LAYER); }, BACKGROUND},
        {"destroyed", [](SceneObject& o) { o.Destroy(); }, BACKGROUND},
        {"mirrored", [](SceneObject& o) { o.SetLocalScale({-1, 1, 1}); }, BOX},
        {"tinted", [](SceneObject& o) { o.GetComponent<MeshRenderer>()->tint = {1, 0.5f, 0}; }, BOX * Vec3(1, 0.5f, 0)},
    };
    // A neighbour which no case touches. It is read after each change, so a change leaking into
    // what the copies share would show here.
    AddBox({0, -3, 10});
    for (const auto& [name, change, expected] : cases) {
        SCOPED_TRACE(name);
        const Ref front = &AddBox({0, 0, 10});
        EXPECT_THAT(PixelAt({0, 0, 10}), Looks(BOX));
        change(*front);
        EXPECT_THAT(PixelAt({0, 0, 10}), Looks(expected));
        EXPECT_THAT(PixelAt({0, -3, 9.5f}), Looks(BOX));
        // One case has destroyed its box already. In the others it must go now, or it would stand
        // in front during the next case.
        if (front) front->Destroy();
    }
}

TEST_F(DrawingTest, AFarCopyShowsItsLevelOfDetailUntilItComesBackWellWithinIt) {
    auto& far = AddBox({0, 0, 10});
    // A level without a mesh shows nothing, which tells it from the box.
    far.GetComponent<MeshRenderer>()->levels = std::make_shared<std::vector<MeshLevel>>(1, MeshLevel{nullptr, 20});
    // The order matters. At 21 the copy passes the level's limit of 20; at 19.5 it is back inside
    // but keeps the level, and only at 18.5 does the box return.
    const std::pair<float, Vec3> steps[] = {{10, BOX}, {21, BACKGROUND}, {19.5f, BACKGROUND}, {18.5f, BOX}};
    for (const auto& [depth, expected] : steps) {
        SCOPED_TRACE(depth);
        far.SetPosition({0, 0, depth});
        EXPECT_THAT(PixelAt({0, 0, depth - 0.5f}), Looks(expected));
    }
}

TEST_F(DrawingTest, AFadedFigureShowsWhatIsBehindItButNotItsOwnInsides) {
    // Black behind the figure makes the sum simple: half of BOX plus half of nothing. If the three
    // nested boxes each blended over the next, the result would be 1 - 0.5 * 0.5 * 0.5 = 0.875 of
    // BOX.
    AddBox({0, 0, 15}).GetComponent<MeshRenderer>()->tint = {0, 0, 0};
    auto& figure = AddBox({0, 0, 11});
    builtin::Load<Template>("fixtures/models/box.glb")->Instantiate(&figure).SetLocalPosition({0, 0, -0.5f});
    box->Instantiate(&figure).SetLocalPosition({0, 0, -1});
    MeshRenderer::SetOpacityOfTree(figure, 0.5f);
    EXPECT_THAT(PixelAt({0, 0, 10}), Looks(BOX / 2.0f));
}

TEST_F(DrawingTest, AMeshIsLetGoWithItsLastUserAndItsSuccessorIsDrawnAfresh) {
    for (const float y : {-3.0f, 0.0f, 3.0f}) {
        box = builtin::Load<Template>("fixtures/models/box.glb");
        auto& object = AddBox({0, y, 10});
        // A weak pointer watches the mesh without being one of its users.
        const std::weak_ptr mesh = object.GetComponent<MeshRenderer>()->mesh;
        Pixel({1, 1});
        EXPECT_THAT(PixelAt({0, y, 9.5f}), Looks(BOX));
        // The template and the object both hold on to the mesh, so both must go. PixelAt then lets
        // frames pass before the expiry is checked.
        box.reset();
        object.Destroy();
        EXPECT_THAT(PixelAt({0, y, 9.5f}), Looks(BACKGROUND));
        EXPECT_TRUE(mesh.expired());
    }
}

TEST_F(DrawingTest, ASecondCameraDrawsIntoAnItemWhileBothLive) {
    AddBox({0, 0, 4}).SetLayer(Camera::PREVIEW_LAYER);
    for (const bool itemGoesFirst : {true, false}) {
        auto& canvas = Engine::Use<Display>().Canvas();
        auto item = std::make_unique<QQuickItem>(&canvas);
        item->setSize({800, 800});
        auto& second = AddCamera();
        second.layerMask = 1 << Camera::PREVIEW_LAYER;
        second.background = {0, 0, 0};
        Engine::Use<Renderer>().Attach(second, *item);

        // The item fills 800 by 800 canvas units from the top left, where y runs down. Screen
        // points are in pixels with y running up, hence the scale and the subtraction from the
        // height.
        const Vec2 centre(400 * canvas.scale(), screen::Size().y - 400 * canvas.scale());
        EXPECT_THAT(Pixel(centre), Looks(BOX));
        // Still inside the item but beside the box. The main camera's colour is expected here, not
        // the second one's black.
        EXPECT_THAT(Pixel(centre * Vec2(0.5f, 1)), Looks(BACKGROUND));

        // The item goes first in one turn and the camera in the other; either way the picture must
        // leave the window.
        itemGoesFirst ? item.reset() : second.Destroy();
        EXPECT_THAT(Pixel(centre), Looks(BACKGROUND));
    }
}

/// Keeps a label over its object.
class NameTag final : public Behaviour {
    void Awake() override {
        _label = ui::Item(&builtin::Load<Template>("fixtures/ui/NameTag.qml")->Instantiate(&Object()));
    }
    // Projecting again in each frame lets the label follow both the object and the camera.
    void LateUpdate() override {
        _label.SetScreenPosition(Camera::Main()->WorldToScreen(Object().Position() + 2.3f * UP));
    }

    ui::Item _label;
};

TEST_F(DrawingTest, ALabelWithAColourEmojiFollowsAWalkingModel) {
    scenes::Load("Course");
    Frames();
    auto& walker = *SceneObject::FindInScene("Walker");
    walker.AddComponent<StickWalker>();
    walker.AddComponent<NameTag>();
    Frames();
    const Vec2 start = user.CentreOf("tag");
    user.Press({225, 180});
    // The press is not released, so the stick stays pushed while the time below passes.
    user.MoveTo({250, 230});
    Advance(1.2f);
    Screenshot("engine");

    const Vec2 tag = user.CentreOf("tag");
    EXPECT_GT(glm::distance(tag, start), 100);
    const Vec3 model = user.ColorAt(tag - Vec2(0, 70));
    EXPECT_GT(model.b, model.g + 80) << "the violet capsule is under its label";
    const Vec3 emoji = user.ColorAt(tag + Vec2(26, 8));
    EXPECT_GT(emoji.r, emoji.b + 120) << "a yellow face";
}

}  // namespace
}  // namespace vantoro
