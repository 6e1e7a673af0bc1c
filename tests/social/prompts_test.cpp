/*
 * Moves the avatar, fires position events and taps buttons in the square, then checks which prompt
 * is open, how many seat buttons it carries and what follows a tap. The fixture's handlers collect
 * seat and move-lock events in vectors, so a tap can be judged by the event it caused. Bench data
 * is edited in place through the entity's component, and a later refresh or showing of the panel
 * picks the change up. Panels are opened either by standing near a point or directly with
 * hand-made arguments.
 */
#include <algorithm>

#include <glm/geometric.hpp>

#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "social/prompts/interaction_hint_panel.h"
#include "social/prompts/object_interaction_panel.h"
#include "social/prompts/player_interaction_panel.h"
#include "social/stage/public_mic_apply_panel.h"
#include "social/stars/celebrity_panel.h"
#include "world/components/chair_pos_com.h"
#include "world/components/interaction_info_com.h"
#include "world/components/player_interaction_trigger.h"
#include "world/screens/confirm_foot_ball_panel.h"
#include "world/square_fixture.h"

namespace vantoro {
namespace {

/// The prompts of the real square: the pitch's points, the bench's seat buttons and the yes-or-close question.
class PromptsTest : public InTheSquareTest {
protected:
    PromptsTest() {
        auto& bus = *Root().Event;
        bus.Subscribe<PlayerSeatEvent>(&scope, [this](const PlayerSeatEvent& e) { seats.push_back(e.SeatIndex); });
        bus.Subscribe<FootBallMoveLockEvent>(&scope,
                                             [this](const FootBallMoveLockEvent& e) { locks.push_back(e.IsLock); });
    }

    static IEntity& Me() { return *Root().EcsWorld->GetPlayerEntity(); }
    static IEntity& BenchEntity() { return *Root().EcsWorld->GetEntityByNetID(BENCH); }
    // Gives the live data of the bench, not a copy: what a test changes here is what SeatAt and
    // the panel read next.
    static ObjectInteractions& Bench() {
        return *BenchEntity().GetComponent<InteractionInfoCom>()->PointInfo->objectInteractions;
    }
    static Vec3 SeatAt(int group) { return Bench().GrounpPoints[group].SeatPoint->Position(); }

    /// Puts the own avatar there and lets the world notice.
    void StandAt(Vec3 at) {
        Root().Event->FireNow(
            ConstraintPlayPosEvent{.ConstraintPos = at, .ConstraintObjects = ConstraintObject::Player});
        Advance(0.1f);
    }

    // Counts exact matches of the label, and each free seat on offer adds one, so the result is
    // the number of seats offered.
    int SeatButtons() const { return static_cast<int>(std::ranges::count(user.Texts(), "坐下")); }

    Scope scope;
    std::vector<int> seats;
    std::vector<bool> locks;
};

TEST_F(PromptsTest, ABenchOffersItsFreeSeatsWithinReachAndTheChosenOneIsAskedFor) {
    const Vec3 middle = (SeatAt(0) + SeatAt(1)) / 2.0f;
    StandAt(middle + Vec3(0, 0, 1));
    ASSERT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<ObjectInteractionPanel>());
    EXPECT_EQ(SeatButtons(), 2);

    // Out of the second seat's reach only.
    const Vec3 away = SeatAt(0) + 2.0f * glm::normalize(SeatAt(0) - SeatAt(1));
    // The event carries its own position, so the avatar stays put. The point lies on the line
    // through both seats, 2 units beyond seat 0: that seat is 2 away and within 2.6, while seat 1
    // is 2 plus the gap between the seats.
    Root().Event->FireNow(RefInteracionPanelEvent{.PlayerPos = away});
    Frames();
    EXPECT_EQ(SeatButtons(), 1) << "2.6 is the reach of a bench of two";
    // With seat 1 taken, seat 0 has the only button left, which makes the tap below unambiguous
    // and its expected index 0.
    BenchEntity().GetComponent<InteractionInfoCom>()->AddSeatPlayer("u9",
                                                                    {.SeatIndex = 1, .InteractionData = {.ID = BENCH}});
    Root().Event->FireNow(RefInteracionPanelEvent{.PlayerPos = middle});
    Frames();
    EXPECT_EQ(SeatButtons(), 1) << "the seat that u9 took gets no button";

    user.Tap("坐下");
    EXPECT_THAT(seats, ElementsAre(0));
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<ObjectInteractionPanel>()) << "a choice closes the prompt";
}

TEST_F(PromptsTest, ASeatTakenBeforeTheTapIsRefusedAndTheFreeSeatsAreOfferedAgain) {
    const Vec3 middle = (SeatAt(0) + SeatAt(1)) / 2.0f;
    StandAt(middle + Vec3(0, 0, 1));
    ASSERT_EQ(SeatButtons(), 2);
    // Two buttons share this label, so the test does not assume which one is hit and reads the
    // index from the recorded event instead.
    user.Tap("坐下");
    ASSERT_EQ(seats.size(), 1U);
    // U9 sat down there just before, as the push that follows the refusal tells.
    BenchEntity().GetComponent<InteractionInfoCom>()->AddSeatPlayer(
        "u9", {.SeatIndex = seats[0], .InteractionData = {.ID = BENCH}});
    msg::MsgStatusResp taken;
    taken.mutable_codemsg()->set_codemsg("这个座位有人了");
    // The refusal's own text becomes the toast. Without a ChairPosCom the avatar counts as not
    // seated.
    Reply(NextRequest<msg::MsgStatusReq>(), taken, 4559);
    Advance(0.1f);
    EXPECT_THAT(Toasts(), ElementsAre("这个座位有人了"));
    EXPECT_FALSE(Me().HasComponent<ChairPosCom>());
    EXPECT_EQ(SeatButtons(), 1) << "the avatar still stands by the bench, and the other seat is free";
}

TEST_F(PromptsTest, TheStagesQuestionKeepsTheSeatButtonsAway) {
    const Vec3 middle = (SeatAt(0) + SeatAt(1)) / 2.0f;
    Root().UIRoot->Show<PublicMicApplyPanel>(
        {{"showText", std::string("上麦？")}, {"yesAct", Action()}, {"closeAct", Action()}});
    StandAt(middle + Vec3(0, 0, 1));
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<ObjectInteractionPanel>()) << "none opens";

    Root().UIRoot->Hide<PublicMicApplyPanel>();
    // Steps out to 5 units and back to 1, so that the prompt opens on a new approach once the
    // question is hidden.
    StandAt(middle + Vec3(0, 0, 5));
    StandAt(middle + Vec3(0, 0, 1));
    ASSERT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<ObjectInteractionPanel>());
    Root().UIRoot->Show<PublicMicApplyPanel>(
        {{"showText", std::string("上麦？")}, {"yesAct", Action()}, {"closeAct", Action()}});
    Advance(0.1f);
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<ObjectInteractionPanel>()) << "an open one closes";
}

TEST_F(PromptsTest, ReachGrowsWithTheSeatsAndASingleSeatIsOfferedFromAnywhere) {
    // One row of the table: how many seats the bench gets, whether it shows them regardless of
    // reach, how far the asking position is from seat 0, and the buttons expected. At 3.1 four
    // seats are out of reach and five are not; at 3.3 five are too.
    struct Case {
        std::size_t seats;
        bool allShown;
        float distance;
        int buttons;
    };
    StandAt(SeatAt(0) + Vec3(0, 0, 3.5f));  // the bench on screen, the avatar outside its volume
    // Positions and points are taken before the loop, because it clears the list that SeatAt
    // indexes.
    const Vec3 from = SeatAt(0);
    const Vec3 outward = glm::normalize(SeatAt(0) - SeatAt(1));
    const auto points = Bench().GrounpPoints;
    for (const auto& [seatCount, allShown, distance, buttons] :
         {Case{4, false, 3.1f, 0}, Case{5, false, 3.1f, 1}, Case{5, false, 3.3f, 0}, Case{2, true, 50, 2},
          Case{1, false, 50, 1}}) {
        SCOPED_TRACE(testing::Message() << seatCount << " seats at " << distance);
        Bench().GrounpPoints.clear();
        for (std::size_t i = 0; i < seatCount; ++i) {
            // Index 0 keeps the first seat and the rest reuse the second, so with five seats at
            // 3.1 only seat 0 is near enough and one button shows. The ids are renumbered to stay
            // distinct.
            Bench().GrounpPoints.push_back(points[std::min<std::size_t>(i, 1)]);
            Bench().GrounpPoints.back().GrounpID = static_cast<int>(i);
        }
        // Seats past the second stand on it, a seat further away.
        Bench().IsAllShowBtn = allShown;
        // CurPos is passed by hand, so a case can ask from 50 units away without moving the
        // avatar.
        Root().UIRoot->Show<ObjectInteractionPanel>(
            {{"ObjectInteractionInfo",
              Ref<ObjectInteractionInfo>(BenchEntity().GetComponent<InteractionInfoCom>()->PointInfo.Get())},
             {"CurPos", from + distance * outward},
             {"InteractionEntity", Ref<IEntity>(&BenchEntity())}});
        Frames();
        EXPECT_EQ(SeatButtons(), buttons);
        Root().UIRoot->Hide<ObjectInteractionPanel>();
        Frames();
    }
}

TEST_F(PromptsTest, ThePitchsPointsOpenTheChoiceOfASideAndAskToLeave) {
    // The entry point stands at the pitch's east side, the exit one inside it.
    StandAt({15.44f, 0, 47.5f});
    ASSERT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<PlayerInteractionPanel>());
    user.Tap("上场踢球");
    EXPECT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<ConfirmFootBallPanel>());
    EXPECT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<PlayerInteractionPanel>()) << "the prompt stays";

    // Far from both points, which has to close the prompt and the panel opened from it.
    StandAt({24, 0, 20});
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<PlayerInteractionPanel>());
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<ConfirmFootBallPanel>()) << "it goes with the prompt";

    StandAt({12.94f, 0, 39.3f});
    ASSERT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<PlayerInteractionPanel>());
    user.Tap("离开球场");
    // Exactly one lock in the whole test: choosing to play fired none, and asking to leave fires
    // one before the server has answered.
    EXPECT_THAT(locks, ElementsAre(true));
    EXPECT_EQ(NextRequest<msg::MsgQuitSoccerGroundReq>().req().uid(), UID);
    EXPECT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<PlayerInteractionPanel>());
}

TEST_F(PromptsTest, AChairPointOnlyClosesItsPromptAndAStarPointOpensTheStars) {
    Root().UIRoot->Show<PlayerInteractionPanel>(
        {{"ObjectPos", Vec3(24, 1, 21)}, {"InteractionObj", InteractionObj::Chair}});
    Frames();
    user.Tap("坐下");
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<PlayerInteractionPanel>());
    // The same label on a bench's prompt fires a PlayerSeatEvent; here none may come.
    EXPECT_TRUE(seats.empty());

    Root().UIRoot->Show<PlayerInteractionPanel>(
        {{"ObjectPos", Vec3(24, 1, 21)}, {"InteractionObj", InteractionObj::Celebrity}});
    Frames();
    user.Tap("明星榜");
    EXPECT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<CelebrityPanel>());
    EXPECT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<PlayerInteractionPanel>()) << "the prompt stays";
}

TEST_F(PromptsTest, TheQuestionRunsTheActionOfTheButtonTapped) {
    // Both close buttons share closeAct. The list is new in each round, so a match also proves
    // that the action ran once and the other one not at all.
    for (const char* button : {"yesBtn", "closeBtn01", "closeBtn02"}) {
        SCOPED_TRACE(button);
        std::vector<std::string> ran;
        Root().UIRoot->Show<InteractionHintPanel>({{"showText", "站起?"},
                                                   {"yesAct", Action{&scope, [&] { ran.push_back("yes"); }}},
                                                   {"closeAct", Action{&scope, [&] { ran.push_back("close"); }}}});
        Advance(0.5f);  // sooner after the last tap, one on its backdrop would be the second of a double tap
        EXPECT_TRUE(user.Sees("站起?"));
        user.Tap(button);
        // Wrapping the literal in a string compares the text; two char pointers would compare
        // addresses.
        EXPECT_THAT(ran, ElementsAre(button == std::string("yesBtn") ? "yes" : "close"));
        EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<InteractionHintPanel>());
    }
    Root().UIRoot->Show<InteractionHintPanel>({{"showText", "站起?"}});
    Frames();
    user.Tap("closeBtn01");
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<InteractionHintPanel>()) << "without actions it only closes";
}

}  // namespace
}  // namespace vantoro
