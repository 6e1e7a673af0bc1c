/*
 * Plays the sit and stand exchange of the own avatar at a bench, with the test in the server's
 * place. Seat events go in through the event bus, and the handlers subscribed by the fixture copy
 * what comes out into shared lists and counters. A full round is SitDown, an answer to
 * `requests[0]`, a stick move that brings up the prompt, a tap on its yes button and an answer to
 * `requests[1]`. The later tests run the same round with the bench destroyed partway or with a
 * group that it lacks.
 */
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "support/near.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/game_joystick.h"
#include "world/components/interaction_info_com.h"
#include "world/square_fixture.h"

namespace vantoro {
namespace {

/// The own avatar by the bench, with the server's answers to the sit and stand requests given by the test, as the
/// avatar's animation system would pass them on.
class SeatsTest : public InTheSquareTest {
protected:
    SeatsTest() {
        auto& bus = *Root().Event;
        bus.Subscribe<AnimStatusReqEvent>(&scope,
                                          [this](const AnimStatusReqEvent& asked) { requests.push_back(asked); });
        bus.Subscribe<ConstraintPlayPosEvent>(&scope, [this](const ConstraintPlayPosEvent& e) { placed.push_back(e); });
        bus.Subscribe<PushPlayerPosEvent>(&scope, [this] { ++pushes; });
        bus.Subscribe<InteraciontOffsetEvent>(&scope,
                                              [this](const InteraciontOffsetEvent& e) { offsets.push_back(e); });
        bus.Subscribe<ClearTeamRoomInfoCommand>(&scope, [this] { ++roomsCleared; });
        Frames(2);
    }

    static IEntity& Me() { return *Root().EcsWorld->GetPlayerEntity(); }
    // Looks the bench up afresh on each call and dereferences every step, so it may be called only
    // while the bench entity exists.
    static ObjectInteractions& Bench() {
        return *Root()
                    .EcsWorld->GetEntityByNetID(BENCH)
                    ->GetComponent<InteractionInfoCom>()
                    ->PointInfo->objectInteractions;
    }

    // The event carries the bench's own interaction object, so a flag such as `IsChat` has to be
    // set on it before this call. No frame runs here: tests read `requests` straight after it.
    void SitDown(int group) {
        Root().Event->FireNow(PlayerSeatEvent{.SeatIndex = group,
                                              .ObjectInteractions = Root()
                                                                        .EcsWorld->GetEntityByNetID(BENCH)
                                                                        ->GetComponent<InteractionInfoCom>()
                                                                        ->PointInfo->objectInteractions});
    }

    // The frame after the stick event gives the prompt time to appear before the test looks for
    // it.
    void MoveStick() {
        GameJoystick::Init()->Joystick->moved(Vec2(0, 1));
        Frames();
    }

    Scope scope;
    // The copies keep their callbacks, so a test can answer a request long after it was sent.
    // Within one round, index 0 is the sit request and index 1 the stand request.
    std::vector<AnimStatusReqEvent> requests;
    std::vector<ConstraintPlayPosEvent> placed;
    std::vector<InteraciontOffsetEvent> offsets;
    int pushes = 0;
    int roomsCleared = 0;
};

TEST_F(SeatsTest, AnAgreedSeatTakesTheAvatarToItsPlaceAndAMoveOffersToStandUp) {
    SitDown(1);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].CharacterAniStateEnum, CharacterAnimEnum::sit);
    EXPECT_EQ(requests[0].SeatID, BENCH);
    EXPECT_EQ(requests[0].SeatIndex, 1);
    EXPECT_FALSE(Me().HasComponent<ChairPosCom>()) << "not before the server agrees";

    // Calling the stored callback stands for the server's consent. The chair component, animation,
    // placement, push and offset checked below all follow from this one call, without a frame in
    // between.
    requests[0].SeatSuccessAct();
    const auto* chair = Me().GetComponent<ChairPosCom>();
    ASSERT_TRUE(chair);
    EXPECT_EQ(std::pair(chair->InteractionID, chair->GrounpID), std::pair(std::string(BENCH), 1));
    EXPECT_EQ(Me().GetComponent<CharacterAniCom>()->AniState(), CharacterAnimEnum::sit);
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].ConstraintObjects, ConstraintObject::Player);
    // Group 1 was asked for, so the place must be the seat point at index 1, not the first one.
    EXPECT_THAT(placed[0].ConstraintPos, IsNear(Bench().GrounpPoints[1].SeatPoint->Position()));
    EXPECT_EQ(pushes, 1);
    ASSERT_EQ(offsets.size(), 1U);
    EXPECT_EQ(offsets[0].Offset, Bench().Offsets);
    EXPECT_EQ(roomsCleared, 0) << "a plain seat";

    MoveStick();
    EXPECT_TRUE(user.Sees("站起?"));
    // The second move comes while the prompt is still open. The request count stays at 1 because
    // only the yes button sends the stand request.
    MoveStick();
    EXPECT_EQ(requests.size(), 1U) << "one prompt at a time, and no request yet";
}

TEST_F(SeatsTest, StandingUpLeavesTheAvatarAtTheStandPointOnTheGround) {
    // Set before sitting down, since both the sit and the stand answer are expected to clear the
    // team room for a chat seat.
    Bench().IsChat = true;
    SitDown(0);
    requests[0].SeatSuccessAct();
    MoveStick();
    user.Tap("yesBtn");
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[1].CharacterAniStateEnum, CharacterAnimEnum::idle);
    EXPECT_EQ(requests[1].SeatID, BENCH);
    EXPECT_EQ(requests[1].SeatIndex, 0);
    // This move falls between the stand request and its answer, when the avatar still has its
    // chair. The chair alone therefore cannot decide whether to prompt.
    MoveStick();
    EXPECT_FALSE(user.Sees("站起?")) << "no prompt while the answer is awaited";

    requests[1].SeatSuccessAct();
    EXPECT_FALSE(Me().HasComponent<ChairPosCom>());
    EXPECT_EQ(Me().GetComponent<CharacterAniCom>()->AniState(), CharacterAnimEnum::idle);
    ASSERT_EQ(placed.size(), 2U);
    // Only x and z come from the stand point, and the height becomes 0. A stand point at (2, 0.4,
    // 3) would put the avatar at (2, 0, 3).
    const Vec3 stand = Bench().GrounpPoints[0].StandPoint->Position();
    EXPECT_THAT(placed[1].ConstraintPos, IsNear({stand.x, 0, stand.z}));
    EXPECT_THAT(placed[1].ConstraintRot, IsNear(Vec3(0)));
    EXPECT_EQ(offsets.back().Offset, Vec2(0));
    EXPECT_EQ(roomsCleared, 2) << "a chat seat, taken and left";
    MoveStick();
    EXPECT_FALSE(user.Sees("站起?"));
}

TEST_F(SeatsTest, ARefusedStandKeepsTheAvatarSeatedAndTheNextMoveAsksAgain) {
    SitDown(0);
    requests[0].SeatSuccessAct();
    MoveStick();
    user.Tap("yesBtn");
    // The refusal must also end the waiting state. If it did not, the next move would be ignored,
    // as it is while an answer is awaited, and the user would be stuck in the seat.
    requests[1].SeatFaileAct();
    EXPECT_TRUE(Me().HasComponent<ChairPosCom>());
    MoveStick();
    EXPECT_TRUE(user.Sees("站起?"));
}

TEST_F(SeatsTest, ARefusedSeatLeavesTheAvatarStanding) {
    SitDown(0);
    requests[0].SeatFaileAct();
    EXPECT_THAT(Toasts(), IsEmpty()) << "a refusal is shown by the request's sender";
    MoveStick();
    EXPECT_FALSE(Me().HasComponent<ChairPosCom>());
    EXPECT_FALSE(user.Sees("站起?"));
}

/// Whatever is missing of the seat, the server's answer decides whether the avatar sits, and the user keeps a way to
/// move: the stand prompt while seated, the joystick once standing.
class MissingSeatTest : public SeatsTest {
protected:
    // The moment at which the bench entity is destroyed, counted by which answer has not yet
    // arrived.
    enum class Gone { Never, BeforeTheSitAnswer, BeforeTheStandAnswer };

    // Runs one whole round and can be called again in the same test as long as the bench is still
    // there. An ASSERT that fails in here leaves only this helper, not the calling test.
    void SitAndStand(int group, Gone gone) {
        // Emptying both lists makes indexes and sizes count from this round. `pushes` and
        // `roomsCleared` run on, which is why the push count is compared with its value at the
        // start.
        requests.clear();
        placed.clear();
        const int pushed = pushes;
        const auto takeBenchAway = [this] {
            Root().EcsWorld->DestroyEntity(*Root().EcsWorld->GetEntityByNetID(BENCH));
            Frames();
        };
        SitDown(group);
        if (gone == Gone::BeforeTheSitAnswer) takeBenchAway();
        // Read before the answer, as this is where the avatar must stay if no seat point can be
        // found.
        const Vec3 before = Me().GetSceneObject().Position();
        requests.at(0).SeatSuccessAct();
        EXPECT_TRUE(Me().HasComponent<ChairPosCom>()) << "the server has the avatar seated";
        // The test on `gone` comes first so that Bench() is not called once the entity is
        // destroyed. Group 5 lies beyond the bench's groups, so the result is false and no
        // placement is expected on sitting.
        const bool seatPointKnown = gone != Gone::BeforeTheSitAnswer && group < std::ssize(Bench().GrounpPoints);
        EXPECT_EQ(placed.size(), seatPointKnown ? 1U : 0U);
        const Vec3 seated = seatPointKnown ? placed.at(0).ConstraintPos : before;
        if (gone == Gone::BeforeTheStandAnswer) takeBenchAway();

        MoveStick();
        ASSERT_TRUE(user.Sees("站起?"));
        user.Tap("yesBtn");
        ASSERT_EQ(requests.size(), 2U);
        requests[1].SeatSuccessAct();
        EXPECT_FALSE(Me().HasComponent<ChairPosCom>()) << "the server has the avatar standing";
        EXPECT_EQ(Me().GetComponent<CharacterAniCom>()->AniState(), CharacterAnimEnum::idle);
        ASSERT_FALSE(placed.empty());
        // With the seat's stand point out of reach, x and z are those of the seated place and the
        // height is 0.
        EXPECT_THAT(placed.back().ConstraintPos, IsNear({seated.x, 0, seated.z})) << "it stands where it sat";
        EXPECT_GT(pushes, pushed) << "and the server hears where that is";
        MoveStick();
        EXPECT_FALSE(user.Sees("站起?"));
    }
};

TEST_F(MissingSeatTest, AGroupTheSeatDoesNotHaveOrASeatGoneBeforeTheStandAnswer) {
    {
        // The inner block ends this trace before the second round starts. The round that keeps the
        // bench has to come first, because the other one destroys it.
        SCOPED_TRACE("a group the seat does not have");
        SitAndStand(5, Gone::Never);
    }
    SCOPED_TRACE("the seat gone before the stand answer");
    SitAndStand(1, Gone::BeforeTheStandAnswer);
}

TEST_F(MissingSeatTest, ASeatGoneBeforeTheSitAnswer) {
    SitAndStand(0, Gone::BeforeTheSitAnswer);
}

TEST_F(MissingSeatTest, StandingUpFromAChatSeatThatHasGoneStillClearsTheTeamRoom) {
    Bench().IsChat = true;
    SitAndStand(1, Gone::BeforeTheStandAnswer);
    // One clearing belongs to the sit answer and one to the stand answer, although the bench
    // entity is already gone by the second.
    EXPECT_EQ(roomsCleared, 2) << "a chat seat, taken and left";
}

}  // namespace
}  // namespace vantoro
