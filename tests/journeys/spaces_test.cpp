#include "support/spaces.h"

#include "engine/render/camera.h"
#include "engine/ui/screen.h"
#include "framework/resources/template_load.h"
#include "support/near.h"

namespace vantoro {
namespace {

const Vec3 HAIR{0x6B, 0x4A, 0x3A};
/// Of an avatar, arms included.
constexpr float FIGURE_HALF_WIDTH = 0.45f;

// Tour unpacks the fields by position, so their order here must match its binding. The height
// comes last because it has a default, and places on the floor can leave it out.
struct Place {
    float x, z;
    const char* name;
    /// Of the floor there, as on a stage.
    float y = 0;
};

/// Each space in a real window, seen from the game's camera at places where a user can stand, the farthest to each side
/// among them, with a figure of an avatar's size there that nothing may hide or cut. Each view leaves a screenshot.
class SpacesWindowTest : public SpacesTest {
protected:
    SpacesWindowTest() : SpacesTest(Mode::Window) {}

    // The places are visited in one stay, with the same figure moved from one to the next.
    void Tour(const std::string& sceneCode, std::initializer_list<Place> places) {
        Enter(sceneCode);
        auto* figure = TemplateLoad::Instance().Load("fixtures/models/stand_in.glb");
        for (const auto& [x, z, name, y] : places) {
            figure->SetPosition({x, y, z});
            // As the game places it, its x held within the space's limits.
            Vec3 eye(x, y + 13, z - 12);
            // A space without an entry in LIMITS keeps the camera at the figure's own x.
            if (const auto limits = LIMITS.find(town); limits != LIMITS.end()) {
                eye.x = std::clamp(eye.x, limits->second.x, limits->second.y);
            }
            // The pitch is the angle whose tangent is 13/12, the eye's height over its distance.
            // The middle of the view therefore falls on the figure's feet unless the eye's x was
            // clamped. Changing either offset calls for a new angle.
            Camera::Main()->Object().SetLocalPose(eye, FromEuler({47.291f, 0, 0}));
            Advance(0.5f);
            Screenshot(std::string("space_") + name);
            // The point is near the top of the figure, 1.98 above its feet. Anything drawn in
            // front of it gives the pixel another colour than the hair's, and that is how a hidden
            // figure is noticed.
            const Vec3 head = Camera::Main()->WorldToScreen(figure->Position() + 1.98f * UP);
            EXPECT_THAT(user.ColorAt(head), IsNear(HAIR, 3)) << name << ": the figure is hidden";
            // Both sides are measured at height 1 and must fall within the width of the screen.
            // This matters near the walls, where the clamped camera no longer follows the figure.
            for (const float side : {-FIGURE_HALF_WIDTH, FIGURE_HALF_WIDTH}) {
                const float edge = Camera::Main()->WorldToScreen(figure->Position() + Vec3(side, 1, 0)).x;
                EXPECT_TRUE(edge >= 0 && edge <= screen::Size().x) << name << ": the figure is cut off at " << edge;
            }
        }
        TakeWorldBehaviourErrors();
    }

    // Each pair is the lowest and highest x of the camera, not a point. Under the first entry a
    // figure at x 13.65 is seen from 11.15, and one at 1.35 from 3.83.
    const std::map<std::string, Vec2> LIMITS{{"01", {3.83f, 11.15f}}, {"03", {3.53f, 36.54f}}, {"04", {3.93f, 8}}};
};

TEST_F(SpacesWindowTest, Home) {
    Tour("101-01-10001", {{7.5f, 4, "home_spawn"},
                          {1.35f, 1, "home_front_left"},
                          {12.3f, 9.6f, "home_door"},
                          {13.65f, 1, "home_front_right"},
                          {13.65f, 7.4f, "home_sofa"},
                          {3.6f, 9.5f, "home_bed"}});
}

TEST_F(SpacesWindowTest, SpringSquare) {
    Tour("101-02-02", {{24, 17, "square101_spawn"},
                       {15, 47.5f, "square101_pitch"},
                       {38, 40, "square101_pond"},
                       {24, 61, "square101_coffee"},
                       {37.3f, 63.5f, "square101_tents"},
                       {2, 2, "square101_corner"}});
}

/// Friends by the pond: the picture of the README.
TEST_F(SpacesWindowTest, AvatarsMeetInTheSpringSquare) {
    Enter("101-02-02");
    // Model name, position and yaw in degrees.
    const std::tuple<const char*, Vec3, float> avatars[] = {
        {"kai", {37.2f, 0, 40.4f}, 160}, {"lily", {38.9f, 0, 40.9f}, 205}, {"leo", {35.6f, 0, 38.2f}, 120},
        {"mei", {40.6f, 0, 38.6f}, 230}, {"tao", {33, 0, 36}, 150},        {"yuki", {42.5f, 0, 36.8f}, 200},
    };
    for (const auto& [name, at, yaw] : avatars) {
        auto* avatar = TemplateLoad::Instance().Loads(std::string("world/avatars/") + name + ".glb");
        ASSERT_NE(avatar, nullptr) << name;
        avatar->SetLocalPose(at, FromEuler({0, yaw, 0}));
    }
    // With the same height and pitch as in Tour, the view centres 12 further on, at z 39.5, amid
    // the group.
    Camera::Main()->Object().SetLocalPose({38, 13, 27.5f}, FromEuler({47.291f, 0, 0}));
    Advance(1.5f);
    Screenshot("space_square101_friends");
    TakeWorldBehaviourErrors();
}

TEST_F(SpacesWindowTest, AutumnSquare) {
    Tour("102-02-02", {{27, 6.5f, "square102_spawn"},
                       {16.3f, 25.5f, "square102_pitch"},
                       {32.3f, 42, "square102_jetty"},
                       {27, 51, "square102_coffee"},
                       {9, 54, "square102_tents"},
                       {48, 2, "square102_corner"}});
}

TEST_F(SpacesWindowTest, CoffeeShop) {
    // The stage gives a height of 0.6, which lifts the figure and the eye alike, the eye to 13.6,
    // so the angle still fits.
    Tour("101-03-03", {{30, 5, "coffee_spawn"},
                       {10.5f, 18.5f, "coffee_stage", 0.6f},
                       {37.3f, 20.5f, "coffee_door"},
                       {0.85f, 1, "coffee_front_left"},
                       {39.15f, 1, "coffee_front_right"},
                       {21, 16, "coffee_middle"}});
}

TEST_F(SpacesWindowTest, Tent) {
    Tour("101-04-1", {{6, 6.6f, "tent_spawn"},
                      {6.6f, 9.4f, "tent_stage", 0.6f},
                      {2.6f, 9.8f, "tent_flap"},
                      {1.35f, 1, "tent_front_left"},
                      {10.65f, 1, "tent_front_right"}});
}

}  // namespace
}  // namespace vantoro
