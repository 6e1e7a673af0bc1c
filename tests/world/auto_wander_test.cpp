#include "engine/core/random.h"
#include "framework/core/app_const.h"
#include "support/near.h"
#include "world/components/avatar_markers.h"
#include "world/components/character_ani_com.h"
#include "world/systems/free_move_states.h"
#include "world/walk_fixture.h"

namespace vantoro {
namespace {

using Quartile = FreeMoveGlobals::PointPos;

TEST(FreeMoveGlobalsTest, YawsFallIntoQuartersWhoseHeadingsSweepOnToTheNext) {
    for (const auto& [yaw, quarter] :
         {std::pair(0.0f, Quartile::FirstQuartile), std::pair(45.0f, Quartile::FirstQuartile),
          std::pair(90.0f, Quartile::SecondQuartile), std::pair(180.0f, Quartile::ThirdlyQuartile),
          std::pair(270.0f, Quartile::FourthlyQuartile), std::pair(359.9f, Quartile::FourthlyQuartile),
          std::pair(360.0f, Quartile::FirstQuartile), std::pair(-1.0f, Quartile::FirstQuartile)}) {
        EXPECT_EQ(FreeMoveGlobals::QuarterOf(yaw), quarter) << yaw;
    }
    EXPECT_EQ(FreeMoveGlobals::Next(Quartile::FourthlyQuartile), Quartile::FirstQuartile);

    const FreeMoveGlobals globals;
    EXPECT_TRUE(globals.StateMachine.Is<FreeMove_IdleState>());
    const auto& first = globals.Points(Quartile::FirstQuartile);
    ASSERT_EQ(first.size(), 11u);
    EXPECT_THAT(first.front(), IsNear({0, 0, 1}));
    EXPECT_THAT(first[5], IsNear({0.5f, 0, 0.5f}));
    EXPECT_THAT(first.back(), IsNear(globals.Points(Quartile::SecondQuartile).front()));
    EXPECT_THAT(globals.Points(Quartile::FourthlyQuartile).back(), IsNear({0, 0, 1}));
}

/// In the real home, wandering by the developers' switch.
class AutoWanderTest : public WalkTest {
protected:
    ~AutoWanderTest() override { AppConst::SetIsOpenFree(false); }

    static void Switch(bool open) { AppConst::SetIsOpenFree(open); }
    static CharacterAnimEnum Ani() { return Me().GetComponent<CharacterAniCom>()->AniState(); }
    /// The next animation state that the own avatar reports; the whirl's loops also bring out the heart.
    int NextReportedState() {
        for (;;) {
            const auto report = NextRequest<msg::MsgStatusReq>();
            if (report.ssb().ssbtype() == 2) return report.ssb().value();
        }
    }
    /// The animation states that the own avatar reported, in order.
    std::vector<int> ReportedStates() {
        std::vector<int> states;
        for (const auto& report : peer.Received<msg::MsgStatusReq>()) {
            if (report.ssb().ssbtype() == 2) states.push_back(report.ssb().value());
        }
        return states;
    }
};

TEST_F(AutoWanderTest, SwitchedOnItWhirlsAtOnceThenWandersAndStandsAWhileWithinTheWalls) {
    random::Seed(7);
    Switch(true);
    Frames(2);
    EXPECT_TRUE(Me().HasComponent<PlayerFreeMoveCom>());
    EXPECT_EQ(Ani(), CharacterAnimEnum::run);

    // Three circles: every way is faced in the first seconds.
    std::set<int> quarters;
    for (int frame = 0; frame < 150; ++frame) {
        Frames();
        quarters.insert(static_cast<int>(FreeMoveGlobals::QuarterOf(Me().GetSceneObject().EulerAngles().y)));
    }
    EXPECT_EQ(quarters.size(), 4u);

    // Some time of wandering, short of the half minute after which the unanswered reports would be swept: it gets
    // about, stops now and then, and stays on the floor of the room.
    Vec3 lowest = Where(), highest = Where();
    bool stood = false;
    for (int tenth = 0; tenth < 240; ++tenth) {
        Advance(0.1f);
        lowest = glm::min(lowest, Where());
        highest = glm::max(highest, Where());
        stood = stood || Ani() == CharacterAnimEnum::idle;
    }
    EXPECT_TRUE(stood);
    EXPECT_GT(glm::distance(Vec2(lowest.x, lowest.z), Vec2(highest.x, highest.z)), 3);
    EXPECT_GE(std::min(lowest.x, lowest.z), 0);
    EXPECT_NEAR(lowest.y, 0, 0.05f);
    EXPECT_NEAR(highest.y, 0, 0.05f);
    EXPECT_THAT(ReportedStates(), AllOf(Contains(0), Contains(1)));
    TakeContentErrors();
    Switch(false);
    Frames();
    Settle();  // nothing is on its way as the test ends
}

TEST_F(AutoWanderTest, SwitchedOffItStandsStillAndTheStickWalksIt) {
    Switch(true);
    Advance(1);
    EXPECT_EQ(Ani(), CharacterAnimEnum::run);
    EXPECT_EQ(NextReportedState(), 1);

    Switch(false);
    Frames(2);
    EXPECT_FALSE(Me().HasComponent<PlayerFreeMoveCom>());
    EXPECT_EQ(Ani(), CharacterAnimEnum::idle);
    EXPECT_EQ(NextReportedState(), 0);
    const Vec3 stopped = Where();
    Advance(1);
    EXPECT_THAT(Where(), IsNear(stopped)) << "the whirl is over too";
    Root().Event->FireNow(FreeMoveEVent{.IsOpenFreeMove = false});
    Frames();
    Settle();  // a report after anything that switching off could have sent
    EXPECT_THAT(ReportedStates(), SizeIs(2)) << "switching off a standing avatar raises nothing";

    Stick().moved(Vec2(0, 1));
    Advance(0.5f);
    EXPECT_GT(Where().z, stopped.z + 1);
    Stick().moveEnded();
    Frames();
    Settle();
}

TEST_F(AutoWanderTest, ANewSpaceStartsWithoutWanderingAndTheStickWalksThere) {
    Switch(true);
    Frames(2);
    ASSERT_TRUE(Me().HasComponent<PlayerFreeMoveCom>());

    // The next space's world, whose own avatar comes after the flag: it only keeps the flag.
    Root().CloseECS();
    Frames();
    Root().InitECS();
    Switch(false);
    Switch(true);
    Frames();
    AppearInSpace({Player(UID, 7500, 4000, 0)});
    Advance(0.5f);
    EXPECT_TRUE(AppConst::IsOpenFree());
    EXPECT_FALSE(Me().HasComponent<PlayerFreeMoveCom>());
    const Vec3 start = Where();
    Advance(1);
    EXPECT_THAT(Where(), IsNear(start)) << "it does not wander";
    Stick().moved(Vec2(0, 1));
    Advance(0.5f);
    EXPECT_GT(Where().z, start.z + 1) << "and the stick is not ignored";
    TakeContentErrors();
    Stick().moveEnded();
    Frames();
    Settle();
}

}  // namespace
}  // namespace vantoro
