/*
 * Checks the timer manager and its server clock by stepping game time in tenths of a second and
 * comparing the ticks at which handlers ran. Each timer made through the fixture's helper notes
 * the current tick when it fires, so most expectations are lists of tick numbers.
 */
#include "framework/core/timer_mgr.h"
#include "support/engine_test.h"

namespace vantoro {
namespace {

class TimerTest : public EngineTest {
protected:
    TimerTest() { timers.OnInit(); }

    std::uint32_t Start(
        float time, bool loop, std::function<void(std::uint32_t)> deed = [](auto) {}, bool isFrame = false) {
        const auto id = timers.CreateTimer(time, loop, isFrame, {&timers, [=, this](std::uint32_t own, const auto&) {
                                                                     firedAt.push_back(ticks);
                                                                     deed(own);
                                                                 }});
        timers.StartTimer(id);
        return id;
    }
    // Counts before advancing, so a handler that runs during the first step records 1, not 0.
    void Ticks(int count) {
        while (count-- > 0) ++ticks, Advance(0.1f);
    }

    TimerMgr& timers = SceneObject::Create("Timers").AddComponent<TimerMgr>();
    int ticks = 0;
    std::vector<int> firedAt;
};

TEST_F(TimerTest, TenthsAddUpInSinglePrecision) {
    // Ten tenths reach 1, but in floats thirty stay just under 3 and fifty just under 5, hence 31
    // and 51. The loop then counts from zero again: 31 + 31 = 62.
    Start(1, false);
    Start(3, true);
    Start(5, false);
    Ticks(63);
    EXPECT_THAT(firedAt, ElementsAre(10, 31, 51, 62));
}

TEST_F(TimerTest, StoppingKeepsTheElapsedTimeAndResettingDropsIt) {
    const auto id = Start(1, false);
    Ticks(6);
    timers.StopTimer(id);
    Ticks(10);
    timers.StartTimer(id);
    // Six tenths were kept, so the fourth tick from here fires: 6 + 10 + 4 = 20. The reset at tick
    // 21 needs no new start and leads to 31.
    Ticks(5);
    timers.ResetTimer(id);
    Ticks(20);
    EXPECT_THAT(firedAt, ElementsAre(20, 31));
    EXPECT_TRUE(timers.GetTimerEnable(id)) << "a timer that has fired keeps its id";
}

TEST_F(TimerTest, AnUnstartedOrDestroyedTimerIsReclaimedAndItsIdComesBack) {
    const auto unstarted = timers.CreateTimer(1, false, false, {});
    // One tick without a start is enough to lose the timer.
    Ticks(1);
    timers.StartTimer(unstarted);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Not find timer by ID : 1"));
    EXPECT_FALSE(timers.DestroyTimer(unstarted));

    EXPECT_EQ(Start(0.1f, true, [&](auto own) { timers.DestroyTimer(own); }), unstarted);
    Ticks(5);
    EXPECT_THAT(firedAt, ElementsAre(2));
    EXPECT_EQ(timers.GetTimerByID(unstarted), nullptr);
}

TEST_F(TimerTest, AFailingHandlerIsLoggedAndItsFrameTimerLoopsOn) {
    // The 25 counts frames: 1.1 seconds of game time hold two firings.
    Start(25, true, [](auto) { throw std::runtime_error("broken"); }, true);
    Ticks(11);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Timer Call Back Error!", "Timer Call Back Error!"));
}

TEST_F(TimerTest, TheServerClockWaitsForTheConnectionAndDropsWhatIsBeyondASecond) {
    timers.CurServerTimer = TimeConvert::GetDateTime(1000);
    Ticks(20);
    timers.StartTime = true;
    // Four frames make 1.2 seconds, which counts as one, and the 0.2 is dropped. Eleven frames
    // thus give 2 seconds; carrying the rest over would give 3.
    for (int frame = 0; frame < 11; ++frame) engine->Frame(0.3f);
    EXPECT_EQ(TimeConvert::GetTimeSecondStamp(timers.CurServerTimer), 1002);
}

}  // namespace
}  // namespace vantoro
