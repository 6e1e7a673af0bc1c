/*
 * Moves a character over boxes, ramps and triggers and compares where it ends with positions
 * worked out by hand. The fixture starts it at the origin on a floor, and Walk moves it frame by
 * frame. The expected numbers rest on 4 units a second at 60 frames a second, so 30 frames cover 2
 * units, and on the character's centre stopping 0.5 from a wall.
 */
#include "support/physics_test.h"

namespace vantoro {
namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    static constexpr float SPEED = 4;

    Vec3 Position() const { return character.Object().Position(); }
    void Teleport(Vec3 position) { character.Object().SetPosition(position); }

    /// A frame at a time, on the ground all the way.
    void Walk(Vec3 direction, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Normalized, so only the direction counts and each frame covers the same distance.
            character.Move(Normalized(direction) * SPEED * FRAME_SECONDS);
            Frames();
            ASSERT_TRUE(character.IsGrounded()) << "in frame " << i;
        }
    }

    void ExpectToStayPut(Vec3 push) {
        const Vec3 start = Position();
        for (int i = 0; i < 30; ++i) {
            Walk(push, 1);
            // Measured from the start and not from the frame before, so that a slow creep adds up
            // and fails.
            ASSERT_LT(glm::distance(Position(), start), 1e-5f) << "in frame " << i;
        }
    }

    /// Rises towards +z from the floor at (x, 0, 0), to its top edge 5 units up the slope.
    static void Ramp(float x, float degrees) {
        auto& ramp = Place<BoxCollider>("Ramp", {x, 0, 0}, Vec3(4, 1, 10));
        // Lowering the centre by half the height puts the top face through the pivot, so the slope
        // meets the floor at z = 0 at any angle.
        ramp.SetCenter({0, -0.5f, 0});
        ramp.Object().Rotate({-degrees, 0, 0});
    }

    // Members are built in the order of declaration, so the floor is there before the character.
    BoxCollider& floor = Floor();
    CharacterController& character = Character(Vec3(0));
};

TEST_F(CharacterControllerTest, WalksAcrossAFloorUpAStepAlongAWallAndThroughATrigger) {
    Block({-5, 0, 3}, {20, 0.3f, 20});
    Block({-5, 0, 6}, {20, 3, 7});
    auto& zone = Zone({3, 0.5f, 4}, {4, 2, 5.9f});
    EXPECT_TRUE(character.IsGrounded());

    Walk(FORWARD, 30);
    EXPECT_THAT(Position(), IsAt(Vec3(0, 0, 2)));
    EXPECT_EQ(Position().y, 0);
    Walk(FORWARD, 30);
    EXPECT_THAT(Position(), IsAt(Vec3(0, 0.3f, 4)));
    EXPECT_EQ(Position().y, 0.3f);
    // 150 frames are 10 units, about 7.07 along each axis. The wall at z = 6 holds z at 5.5, while
    // x gets its full share.
    Walk(FORWARD + RIGHT, 150);
    EXPECT_THAT(Position(), IsAt(Vec3(10 / std::sqrt(2.0f), 0.3f, 5.5f)));
    EXPECT_THAT(zone.Take(), ElementsAre("+Character", "-Character"));
    // 4 units back from z = 5.5 end at 1.5, beyond the step's edge at 3 and so down on the floor.
    Walk(-FORWARD, 60);
    EXPECT_EQ(Position().y, 0);
}

TEST_F(CharacterControllerTest, AStageIsAWallFromBelowAndIsReachedByItsStep) {
    Block({-5, 0, 2}, {9, 0.6f, 6});
    Block({3, 0, 1}, {9, 0.3f, 2});
    Walk(FORWARD, 60);
    EXPECT_THAT(Position(), IsAt(Vec3(0, 0, 1.5f)));
    ExpectToStayPut(FORWARD);

    // Slides along the stage's front to the block at x = 3, which splits the 0.6 rise into two
    // steps of 0.3.
    Walk(FORWARD + RIGHT, 110);
    EXPECT_EQ(Position().y, 0.6f);
}

TEST_F(CharacterControllerTest, StaysPutWhenIdleOrPushedIntoACorner) {
    ExpectToStayPut(Vec3(0));
    ExpectToStayPut(-UP);
    EXPECT_EQ(Position(), Vec3(0));

    Block({-50, 0, 42}, {50, 3, 43});
    auto& wall = Block({1.5f, 0, 20}, {2.5f, 3, 60}).Object();
    for (const float yaw : {0, -50, 40}) {
        SCOPED_TRACE(yaw);
        wall.SetRotation(FromEuler({0, yaw, 0}));
        Teleport({-3, 0, 39});
        // 300 frames are 20 units, far more than the way to the corner, so the walk ends pressed
        // into it.
        Walk({1, 0, 1.3f}, 300);
        ExpectToStayPut({1, 0, 1.3f});
    }
}

TEST_F(CharacterControllerTest, WalksAGentleSlopeAndSlidesOffASteepOne) {
    Ramp(0, 30);
    Teleport({0, 0, -1});
    Walk(FORWARD, 60);
    // 4 units from z = -1 give z = 3, so the slope does not shorten the horizontal way. The height
    // there is 3 * tan 30°, about 1.73.
    EXPECT_NEAR(Position().z, 3, 1e-3);
    EXPECT_GT(Position().y, 1.7f);
    ExpectToStayPut(-UP);
    Walk(-FORWARD, 60);
    EXPECT_THAT(Position(), IsAt(Vec3(0, 0, -1)));

    Ramp(10, 60);
    Teleport({10, 0, -1});
    Walk(FORWARD, 60);
    EXPECT_EQ(Position().y, 0);
    Teleport({10, 4, 1});
    // The 60° surface is about 1.73 high at z = 1, so the fall meets the slope first and has to
    // slide down it to reach the floor.
    for (int i = 0; i < 100 && !character.IsGrounded(); ++i) character.Move(UP * -0.1f);
    EXPECT_EQ(Position().y, 0);
}

TEST_F(CharacterControllerTest, LeavesTheGroundAtADropAndLandsExactly) {
    Block({-1, 0, -1}, {1, 3, 1});
    Teleport({0, 3, 0});
    // A single move to z = 2 clears the block's edge at 1 by more than the character's half width.
    character.Move(FORWARD * 2.0f);
    EXPECT_FALSE(character.IsGrounded());
    EXPECT_GT(Position().y, 2.5f);
    character.Move(UP * -1000.0f);
    EXPECT_TRUE(character.IsGrounded());
    EXPECT_EQ(Position().y, 0);
}

TEST_F(CharacterControllerTest, AFallThatIsWedgedEndsGroundedSoThatItCanWalkOn) {
    Ramp(0, 60);
    Block({0.5f, 0, -5}, {1.5f, 9, 5}).Object().Rotate({0, 3, 0});
    Teleport({0, 4, 1});
    // 100 moves of 0.07 are 7 units, more than the 4 it starts at, so it has come to rest between
    // the ramp and the slightly turned wall.
    for (int i = 0; i < 100; ++i) character.Move(UP * -0.07f);
    EXPECT_TRUE(character.IsGrounded());
}

TEST_F(CharacterControllerTest, OnlySolidsOnItsBlockingLayersStopItHoweverFastItIs) {
    Place<CapsuleCollider>("Avatar", {0, 1, 3}).Object().SetLayer(9);
    Place<SphereCollider>("Hat", UP * 2.0f).Object().SetParent(&character.Object());
    Block({-5, 0, 10}, {5, 3, 10.01f});
    character.Move(FORWARD * 500.0f);
    // Stopped by the avatar at z = 3, less 0.5 for each of the two. The hat, a child of the
    // character, does not hold it back.
    EXPECT_THAT(Position(), IsAt(FORWARD * 2.0f));
    // Clearing bit 9 lets it pass the avatar; the wall 0.01 thick still stops a move of 500 units.
    character.blockingLayers = ~(1 << 9);
    character.Move(FORWARD * 500.0f);
    EXPECT_THAT(Position(), IsAt(FORWARD * 9.5f));
}

TEST_F(CharacterControllerTest, GetsOutOfWhatItIsPutIn) {
    Block({10, 0, -5}, {20, 0.6f, 5});
    Block({30, 0, -5}, {32, 5, 5});
    Block({39, 1.5f, -5}, {41, 3, 5});
    const struct {
        const char* name;
        Vec3 start, end;
    } cases[] = {
        {"the floor", {0, -0.7f, 0}, {0, 0, 0}},
        {"a stage", {15, 0, 0}, {15, 0.6f, 0}},
        {"a wall", {30.2f, 0, 0}, {29.5f, 0, 0}},
        {"under a low beam", {40, 0, 0}, {41.5f, 0, 0}},
    };
    for (const auto& [name, start, end] : cases) {
        SCOPED_TRACE(name);
        Teleport(start);
        // A frame without movement, so that the change of position comes from being pushed out
        // alone.
        Walk(Vec3(0), 1);
        EXPECT_THAT(Position(), IsAt(end));
    }
}

}  // namespace
}  // namespace vantoro
