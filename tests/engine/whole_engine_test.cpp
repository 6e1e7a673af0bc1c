/*
 * Runs the engine end to end through simulated touches and advancing time. One case steers a
 * capsule over a physics course, one destroys a widget inside its own click handler while a fade,
 * a request, a coroutine and a timer still refer to it, and one lets a wait fail. The widget
 * counts into a variable of the test, so a call that comes after its destruction still shows.
 */
#include <chrono>
#include <cstdlib>

#include "engine/io/built_in.h"
#include "engine/io/http.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "support/near.h"
#include "support/physics_test.h"
#include "support/stick_walker.h"
#include "support/web_server.h"

namespace vantoro {
namespace {

using WholeEngineTest = EngineTest;

TEST_F(WholeEngineTest, TheJoystickWalksACapsuleUpAStepAlongAWallAndThroughATrigger) {
    scenes::Load("Course");
    Frames();
    auto& walker = *SceneObject::FindInScene("Walker");
    walker.AddComponent<StickWalker>();
    auto& mat = SceneObject::FindInScene("Mat")->AddComponent<TriggerRecorder>();
    // Lets the overlaps with the scenery be recorded and drained, so that later calls to Take hold
    // the walker's events alone.
    Advance(0.1f);
    EXPECT_THAT(mat.Take(), UnorderedElementsAre("+Floor", "+Step", "+Wall"));

    const Vec2 thumb{500, 600};
    user.Press(thumb);
    user.MoveTo(thumb + Vec2(0, 100));
    Frames(29);
    EXPECT_THAT(walker.Position(), IsNear({3, 0, 2}));
    Advance(2);
    EXPECT_THAT(walker.Position(), IsNear({3, 0.25f, 6.5f})) << "on the step, stopped by the wall";

    user.MoveTo(thumb + Vec2(100, 100));
    Advance(1.5f);
    EXPECT_THAT(mat.Take(), ElementsAre("+Walker"));
    Advance(0.4f);
    EXPECT_THAT(mat.Take(), ElementsAre("-Walker"));
    user.Release();
    const Vec3 stopped = walker.Position();
    EXPECT_THAT(stopped, IsNear({8.4f, 0.25f, 6.5f}, 0.1f));
    Advance(1);
    EXPECT_EQ(walker.Position(), stopped);
}

/// Starts one of everything that can outlive it, and destroys itself at a tap.
class SelfClosing final : public ui::Widget {
public:
    void Begin(const Request<http::Reply>& request, int* calls) {
        _calls = calls;
        const auto button = Bind<ui::Button>("close");
        // The handler goes on using its object and its captured string after Destroy, so both must
        // last until it returns. A hundred characters exceed the usual small-string buffer, which
        // puts the text on the heap.
        button.OnClick(this, [this, words = std::string(100, 'x')] {
            Object().Destroy();
            Bind<ui::Text>("caption").SetText(words);
        });
        // Second handler of the same click: it must be skipped once the first has destroyed the
        // owner.
        button.OnClick(this, &SelfClosing::Count);
        button.FadeTo(0.5f, 0.5f).OnComplete(this, &SelfClosing::Count);
        request.Then(this, &SelfClosing::Count);
        StartRoutine(Await(request));
        StartRoutine(After(0.5f, {this, &SelfClosing::Count}));
    }

private:
    Routine Await(Request<http::Reply> request) {
        // Lives in the coroutine frame across the wait, so it is freed only if the suspended frame
        // itself is destroyed.
        const std::string held(100, 'y');
        co_await request;
        Count();
    }
    void Count() { ++*_calls; }

    int* _calls = nullptr;
};

TEST_F(WholeEngineTest, ABehaviourThatDestroysItselfInItsClickHandlerLeavesNothingRunning) {
    WebServer server(WebServer::Scheme::Http);
    server.On("/slow", {.body = "late", .stallAfter = 1});
    const auto request = http::Get(server.Url("/slow"));
    int calls = 0;
    const Ref screen = &builtin::Load<Template>("fixtures/ui/Closing.qml")->Instantiate().AddComponent<SelfClosing>();
    screen->Begin(request, &calls);

    user.Tap("close");
    EXPECT_FALSE(screen);
    EXPECT_FALSE(request.IsDone());
    server.Resume();
    ASSERT_TRUE(WaitFor([&] { return request.IsDone(); }));
    // One second outlasts the half-second fade and timer, so a survivor would have counted by now.
    Advance(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(WholeEngineTest, AWaitInVainGivesUpInTimeToReportBeforeCtestEndsTheTest) {
    // ctest says how long the test may take; this process has already had more than that, less the time to report.
    setenv("VANTORO_TEST_TIMEOUT", "5", 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WaitFor([] { return false; }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "not the 20 s of patience";
    unsetenv("VANTORO_TEST_TIMEOUT");
}

}  // namespace
}  // namespace vantoro
