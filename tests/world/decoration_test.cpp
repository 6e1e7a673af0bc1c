/*
 * Brings a model of animated decorations to life and checks where its ball, duck and clouds are
 * after a known stretch of time. The fixture's constructor makes a fresh instance for each test,
 * and the tests look parts up in it by name. Expected places follow from speed and elapsed time,
 * so every earlier Frames() or Advance() in a test counts towards the later checks.
 */
#include "engine/io/built_in.h"
#include "engine/scene/template.h"
#include "support/client_test.h"
#include "support/near.h"

namespace vantoro {
namespace {

/// The decorations of fixtures/models/decorations, come to life.
class DecorationTest : public ClientTest {
protected:
    DecorationTest() { scene = &builtin::Load<Template>("fixtures/models/decorations.glb")->Instantiate(); }

    // The model must hold a part of that name, as the pointer found is dereferenced at once.
    SceneObject& Part(const char* name) const { return *scene->FindDescendant(name); }

    SceneObject* scene = nullptr;
};

TEST_F(DecorationTest, ABallSpinsAndBobsAroundAPointAboveWhereItStarted) {
    auto& ball = Part("Ball");
    float lowest = 10, highest = -10;
    // 240 frames are more than the 210 of a whole turn, so both the lowest and the highest point
    // are passed.
    for (int frame = 0; frame < 240; ++frame) {
        Frames();
        lowest = std::min(lowest, ball.Position().y);
        highest = std::max(highest, ball.Position().y);
        EXPECT_THAT(Vec3(ball.Position().x, 0, ball.Position().z), IsNear({0, 0, 0}));
    }
    // Round 1.3, by the radius of 0.3, a whole turn in 210 frames.
    EXPECT_NEAR(lowest, 1.0f, 0.01f);
    EXPECT_NEAR(highest, 1.6f, 0.01f);
    EXPECT_NEAR(ToEuler(ball.Rotation()).y, std::fmod(90 * 240 * FRAME_SECONDS, 360.0f), 0.5f);
}

TEST_F(DecorationTest, ADuckSwimsFromPointToPointWobblingAndThenRests) {
    auto& duck = Part("Duck");
    Advance(1);
    EXPECT_THAT(duck.LocalPosition() * Vec3(1, 0, 1), IsNear({1, 0, 0}, 0.05f)) << "at one unit a second";
    Advance(2.5f);
    // 3.5 s in: 2 units to the first point, then 1.5 along the diagonal, so about (0.94, 0, 1.06).
    EXPECT_THAT(duck.LocalPosition() * Vec3(1, 0, 1), IsNear(Normalized({-1, 0, 1}) * 1.5f + Vec3(2, 0, 0), 0.1f))
        << "on to the next point";
    for (int frame = 0; frame < 120; ++frame) {
        Frames();
        const Vec3 tilt = ToEuler(duck.LocalRotation());
        // Angles run from 0 to 360, so a tilt of -10 reads as 350 and is folded back to 10.
        for (const float angle : {tilt.x, tilt.z}) EXPECT_LE(std::min(angle, 360 - angle), 20.5f);
    }

    // With 3.5 s and the 120 frames (2 s) gone, 5 s more reach 10.5 s, where the rest has begun.
    Advance(10.5f - 3.5f - 2);
    const Vec3 resting = duck.LocalPosition();
    Advance(2.5f);
    EXPECT_THAT(duck.LocalPosition() * Vec3(1, 0, 1), IsNear(resting * Vec3(1, 0, 1), 0.001f)) << "a rest of 3 s";
    EXPECT_LE(std::abs(duck.LocalPosition().y - 0.05f), 0.051f) << "bobbing";
}

TEST_F(DecorationTest, CloudsFillTheirPatchOfSkyAndDriftAlongX) {
    Frames();
    const auto clouds = Part("Sky").Children();
    ASSERT_THAT(clouds, SizeIs(12));
    std::vector<Vec3> starts;
    for (const auto* cloud : clouds) {
        const Vec3 at = cloud->Position();
        EXPECT_TRUE(at.x >= 15 && at.x <= 25 && at.z >= 28 && at.z <= 32 && at.y >= 1 && at.y <= 3)
            << at.x << " " << at.y << " " << at.z;
        starts.push_back(at);
    }
    Advance(1);
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        const Vec3 moved = clouds[i]->Position() - starts[i];
        EXPECT_GT(moved.x, 0.1f);
        EXPECT_LT(moved.x, 4);
        EXPECT_THAT(moved * Vec3(0, 1, 1), IsNear({0, 0, 0}, 0.001f));
    }
}

TEST_F(DecorationTest, TheRKeyBlowsTheCloudsAwayAndFillsTheSkyAnew) {
    // Collects references that turn false once their cloud is destroyed, which is how the test
    // tells blown away clouds from kept ones.
    const auto clouds = [this] {
        std::vector<Ref<SceneObject>> refs;
        for (auto* cloud : Part("Sky").Children()) refs.emplace_back(cloud);
        return refs;
    };
    Frames();
    const auto first = clouds();
    user.PressKey('R');
    Frames();
    for (const auto& cloud : first) EXPECT_FALSE(cloud);
    const auto second = clouds();
    EXPECT_THAT(second, SizeIs(12));

    user.PressKey('Q');
    Frames();
    for (const auto& cloud : second) EXPECT_TRUE(cloud) << "any other key leaves them";
}

}  // namespace
}  // namespace vantoro
