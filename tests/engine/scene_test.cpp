/*
 * Checks the scene's life cycle, routines, tweens, signals and clocks by the order in which things
 * happen. Behaviours and actions push words into one shared trace, the test advances the engine by
 * frames, and Take hands over the words so far and empties the trace for the next step. Behaviours
 * hold the trace by reference, so the engine has to end before the trace does.
 */
#include <chrono>
#include <thread>

#include "engine/anim/tween.h"
#include "engine/core/request.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace vantoro {
namespace {

using Trace = std::vector<std::string>;

class Tracer final : public Behaviour {
public:
    explicit Tracer(Trace& trace) : _trace(trace) {}
    // Starts as an empty function and not as a null one, so that Update can call it
    // unconditionally. A test swaps in its own to act in the middle of a frame.
    std::function<void()> onUpdate = [] {};

private:
    void Awake() override { _trace.push_back("awake"); }
    void OnEnable() override { _trace.push_back("enable"); }
    void Start() override { _trace.push_back("start"); }
    void FixedUpdate() override { _trace.push_back("fixed"); }
    void Update() override {
        _trace.push_back("update");
        onUpdate();
    }
    void LateUpdate() override { _trace.push_back("late"); }
    void OnDisable() override { _trace.push_back("disable"); }
    void OnDestroy() override { _trace.push_back("destroy"); }
    void OnApplicationPause(bool paused) override { _trace.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { _trace.push_back("quit"); }

    Trace& _trace;
};

/// Notes its name when it starts and in each update, and has no other hook.
class Named final : public Behaviour {
public:
    Named(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

private:
    void Start() override { _trace.push_back(_name + " starts"); }
    void Update() override { _trace.push_back(_name); }

    Trace& _trace;
    std::string _name;
};

class Hookless final : public Behaviour {};

class SceneTest : public EngineTest {
protected:
    // Ending the engine disables and destroys what is left in the scene, and a Tracer writes to
    // the trace as that happens. Left to the base class, this would come after the trace member is
    // gone.
    ~SceneTest() override { engine.reset(); }

    Trace Take() { return std::exchange(trace, {}); }
    Action Note(std::string text) {
        return {Owner::Forever(), [this, text] { trace.push_back(text); }};
    }
    // Takes its arguments by value, since the coroutine reads them after the caller's temporaries
    // have ended.
    Routine NoteAfter(detail::Wait wait, std::string text) {
        co_await wait;
        trace.push_back(text);
    }

    Trace trace;
    SceneObject& object = SceneObject::Create("Object");
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
    auto& tracer = object.AddComponent<Tracer>(trace);
    EXPECT_THAT(Take(), ElementsAre("awake", "enable"));

    tracer.StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));
    tracer.StartRoutine(NoteAfter(NextFrame(), "routine"));
    // Joining the thread puts the work in the queue before the frame begins. The action itself
    // runs inside Frame, so the trace is not touched from the other thread.
    std::thread([work = Note("posted")] { Engine::Post(work); }).join();
    engine->Frame(0.05f);
    // Frame time of 0.05 seconds holds two fixed steps. Posted work precedes even the start of a
    // new behaviour, and a routine that waits for the next frame resumes between update and late
    // update.
    EXPECT_THAT(Take(), ElementsAre("posted", "start", "fixed", "fixed", "update", "routine", "late", "end of frame"));

    engine->SetPaused(true);
    // Repeating the state is no change, so the trace below has a single "pause".
    engine->SetPaused(true);
    engine->SetPaused(false);
    engine.reset();
    EXPECT_THAT(Take(), ElementsAre("pause", "resume", "quit", "disable", "destroy"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameButOwnedWorkEndsAtOnce) {
    auto& child = SceneObject::Create("Child", &object);
    const Ref<Tracer> tracer = &child.AddComponent<Tracer>(trace);
    tracer->StartRoutine(NoteAfter(NextFrame(), "routine"));
    // Lasts no time at all, so it would complete in the coming frame if its target were not
    // destroyed in that frame's update.
    Tween::Move(child, {1, 0, 0}, 0).OnComplete(Note("tween"));
    tracer->onUpdate = [&] {
        object.Destroy();
        // Until the frame ends the reference still holds, although searches of the scene already
        // pass the object over. Afterwards the reference is false, and using it throws instead of
        // reaching freed memory.
        EXPECT_TRUE(tracer);
        EXPECT_EQ(SceneObject::FindInScene<Tracer>(), nullptr);
    };
    Take();
    Frames();
    // Neither "late" nor "routine" nor "tween" appears: destroying the parent during update cuts
    // off everything that would have followed for the child.
    EXPECT_THAT(Take(), ElementsAre("start", "update", "disable", "destroy"));
    EXPECT_FALSE(tracer);
    EXPECT_THROW(tracer->SetEnabled(true), std::logic_error);
}

TEST_F(SceneTest, ATimedDestructionAndAComponentOnItsOwn) {
    const Ref<SceneObject> watched = &object;
    object.AddComponent<Tracer>(trace).Destroy();
    EXPECT_EQ(object.GetComponent<Tracer>(), nullptr);
    object.DestroyAfter(0.5f);
    // Half a second is thirty frames, so after 29 the object is still there and the next one
    // removes it. The component that was destroyed alone has gone by then, without ever starting.
    Frames(29);
    EXPECT_THAT(Take(), ElementsAre("awake", "enable", "disable", "destroy"));
    EXPECT_TRUE(watched);
    Frames();
    EXPECT_FALSE(watched);
}

TEST_F(SceneTest, AnInactiveAncestorDisablesBehavioursAndEndsTheirRoutines) {
    auto& tracer = SceneObject::Create("Child", &object).AddComponent<Tracer>(trace);
    tracer.StartRoutine(NoteAfter(NextFrame(), "routine"));
    Take();
    object.SetActive(false);
    Frames();
    EXPECT_EQ(SceneObject::FindInScene("Child"), nullptr);
    // Leaving the inactive parent makes the child active again, which enables its behaviour but
    // does not revive the routine that ended.
    tracer.Object().SetParent(nullptr);
    // A frame of no length has no fixed step, so "fixed" is missing from the trace.
    engine->Frame(0);
    EXPECT_THAT(Take(), ElementsAre("disable", "enable", "start", "update", "late"));
}

TEST_F(SceneTest, BehavioursUpdateInTheOrderOfWakingWheneverTheyStarted) {
    auto& asleep = SceneObject::Create("Asleep");
    asleep.SetActive(false);
    asleep.AddComponent<Named>(trace, "first");
    // Sits between the two named behaviours without any hook, to show that it does not disturb
    // their order.
    object.AddComponent<Hookless>();
    auto& second = object.AddComponent<Named>(trace, "second");
    Frames();
    EXPECT_THAT(Take(), ElementsAre("second starts", "second"));

    asleep.SetActive(true);
    second.SetEnabled(false);
    Frames();
    EXPECT_THAT(Take(), ElementsAre("first starts", "first"));

    second.SetEnabled(true);
    object.AddComponent<Named>(trace, "third");
    Frames(2);
    // A new behaviour starts before the first update of the frame, even the update of those that
    // woke earlier. "second" returns to its old place after being disabled, not to the end.
    EXPECT_THAT(Take(), ElementsAre("third starts", "first", "second", "third", "first", "second", "third"));
}

TEST_F(SceneTest, ThousandsWokenEarlierStartTogetherInOneShortFrame) {
    // Woken asleep before as many that run, so that each of them belongs in front of all those.
    constexpr int EACH = 6000;
    auto& asleep = SceneObject::Create("Asleep");
    asleep.SetActive(false);
    // Takes the words of the thousands, so that the trace keeps just the two that matter. It ends
    // before the engine does, which works because Named writes in Start and Update but not on
    // destruction.
    Trace quiet;
    for (int i = 0; i < EACH; ++i) asleep.AddComponent<Named>(quiet, "");
    asleep.AddComponent<Named>(trace, "early");
    object.AddComponent<Named>(trace, "running");
    for (int i = 0; i < EACH; ++i) object.AddComponent<Named>(quiet, "");
    Frames();
    Take();

    asleep.SetActive(true);
    const auto begun = std::chrono::steady_clock::now();
    Frames();
    // Inserted one by one, these took seconds; merged, a few milliseconds even under the sanitizers.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
    EXPECT_THAT(Take(), ElementsAre("early starts", "early", "running"));
}

TEST_F(SceneTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    object.AddComponent<Tracer>(trace).onUpdate = [] { throw std::runtime_error("broken"); };
    Frames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
    EXPECT_EQ(trace.back(), "late");
}

TEST_F(SceneTest, ChildrenLeaveInOrderUnlessTheParentsOrderMeansNothing) {
    auto& pool = SceneObject::Create("Pool");
    pool.SetChildrenUnordered();
    const auto names = [](const SceneObject& parent) {
        std::vector<std::string> all;
        for (const auto* child : parent.Children()) all.push_back(child->Name());
        return all;
    };
    for (auto* parent : {&object, &pool}) {
        std::vector<SceneObject*> children;
        for (const auto* name : {"0", "1", "2", "3", "4"}) children.push_back(&SceneObject::Create(name, parent));
        for (const int leaving : {1, 3}) children[leaving]->SetParent(nullptr);
        // An index past the end means the last place: 0, 2, 4 becomes 2, 4, 0.
        children[0]->SetSiblingIndex(5);
    }
    EXPECT_THAT(names(object), ElementsAre("2", "4", "0"));
    EXPECT_THAT(names(pool), UnorderedElementsAre("0", "2", "4"));
    // Moved children are appended in the order of the calls, and names may repeat under one
    // parent.
    for (const auto* name : {"4", "0", "2"}) pool.Find(name)->SetParent(&object);
    EXPECT_THAT(names(pool), IsEmpty());
    EXPECT_THAT(names(object), ElementsAre("2", "4", "0", "4", "0", "2"));
}

TEST_F(SceneTest, PosesAreLeftHandedAndFollowTheParent) {
    auto& child = SceneObject::Create("Child", &object);
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.Position(), {0, 0, 1});
    object.SetLocalPose({5, 0, 0}, FromEuler({0, 90, 0}), Vec3(2));
    // The parent doubles (0, 0, 1) to (0, 0, 2), its quarter turn about y carries z to x, giving
    // (2, 0, 0), and its position adds 5.
    ExpectNear(child.Position(), {7, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});

    child.SetParentKeepingWorldPose(nullptr);
    ExpectNear(child.LocalPosition(), {7, 0, 0});
    ExpectNear(child.LocalScale(), Vec3(2));
    // A parent below its own child would close a loop in the hierarchy.
    EXPECT_THROW(object.SetParent(&SceneObject::Create("Below", &object)), std::logic_error);

    // Angles come back in the range from 0 up to but not including 360, so -10 reads as 350 and
    // 360 as 0.
    ExpectNear(ToEuler(FromEuler({-10, -90, 20})), {350, 270, 20});
    ExpectNear(ToEuler(FromEuler({0, 360, 0})), {0, 0, 0});
    // Looking down is a positive pitch: the arctangent of 13 / 12 is 47.29 degrees.
    ExpectNear(ToEuler(LookRotation({0, -13, 12})), {47.2906f, 0, 0});
    EXPECT_NEAR(AngleBetween(FromEuler({0, 350, 0}), FromEuler({0, 20, 0})), 30, 1e-3);
}

Task<int> Doubled(Request<int> request) {
    const int value = co_await request;
    if (value < 0) throw std::runtime_error("negative");
    co_return value * 2;
}

// An exception from the task leaves through the await before the assignment, so a failed request
// does not touch the result.
Routine Collect(Request<int> request, int* result) {
    *result = co_await Doubled(request);
}

TEST_F(SceneTest, RoutinesAwaitTasksAndRequests) {
    Request<int> good, bad;
    int result = 0;
    const auto routine = StartRoutine(&object, Collect(good, &result));
    StartRoutine(&object, Collect(bad, &result));
    StartRoutine(&object, NoteAfter(Seconds(0.1f), "stopped")).Stop();
    StartRoutine(&object, NoteAfter(Seconds(0.1f), "waited"));
    Frames(5);
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_THAT(Take(), IsEmpty());

    good.Finish(21);
    bad.Finish(-1);
    // Even on a finished request the callback waits for the next frame, as the empty trace below
    // shows.
    good.Then(&object, Note("then"));
    EXPECT_THAT(Take(), IsEmpty());
    Frames();
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(Take(), ElementsAre("waited", "then"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("negative"));
}

TEST_F(SceneTest, ARepeatingCallKeepsItsRateWhateverTheFrames) {
    StartRoutine(&object, Every(0.1f, Note("tick")));
    EXPECT_THAT(Take(), SizeIs(1));
    Advance(10);
    // One call came at once, then ten seconds bring a hundred more. The long frame afterwards
    // catches up with three calls instead of dropping two.
    EXPECT_THAT(Take(), SizeIs(100));
    engine->Frame(0.3f);
    EXPECT_THAT(Take(), SizeIs(3));
}

TEST_F(SceneTest, TweensEaseLoopAndComplete) {
    Tween::Move(object, {8, 0, 0}, 1).SetLoops(2, Loop::Yoyo).OnComplete(Note("done"));
    auto killed = Tween::Scale(object, Vec3(3), 1).SetEase(Ease::Linear).OnComplete(Note("killed"));
    Advance(0.5f);
    killed.Kill();
    // The default ease slows towards the end: halfway through, 1 - 0.5 * 0.5 = 0.75 of the way to
    // 8 is 6. The yoyo runs the same curve backwards, so halfway back it is 6 again; easing afresh
    // from 8 to 0 would give 2.
    EXPECT_NEAR(object.Position().x, 6, 1e-3);
    Advance(1);
    EXPECT_NEAR(object.Position().x, 6, 1e-3);
    EXPECT_THAT(Take(), IsEmpty());
    Advance(0.5f);
    EXPECT_EQ(object.Position().x, 0);
    // Killed halfway through a linear change from 1 to 3, the scale stays at 2 and its completion
    // is not reported.
    EXPECT_NEAR(object.LocalScale().x, 2, 1e-3);
    EXPECT_THAT(Take(), ElementsAre("done"));
}

TEST_F(SceneTest, ASignalSurvivesWhatItsListenersDoToIt) {
    auto signal = std::make_unique<Signal<>>();
    auto gone = std::make_unique<Scope>();
    // Captured by reference, since the listener that removes this id must be added first to run
    // first, before the id exists.
    ListenerId removed{};
    signal->Add(&object, [&] {
        signal->Remove(removed);
        signal->Add(Note("added"));
        gone.reset();
    });
    removed = signal->Add(Note("removed"));
    signal->Add(gone.get(), Note("owner gone"));
    signal->Add(Note("kept"));
    (*signal)();
    // Of the four later listeners, one is removed, one is added too late for this call, and one
    // loses its owner just before its turn.
    EXPECT_THAT(Take(), ElementsAre("kept"));

    signal->Clear();
    // Destroys the signal inside its own call, which must then stop without reading the listeners
    // that went with it.
    signal->Add(&object, [&] { signal.reset(); });
    signal->Add(Note("after the end"));
    (*signal)();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SceneTest, ASetWallClockMovesOnlyWithFrames) {
    const WallClock::TimePoint noon{std::chrono::hours(12)};
    WallClock::Set(noon);
    Advance(2);
    // Rounded to milliseconds, because the two seconds are a sum of many frame times.
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(WallClock::Now() - noon).count(), 2000);
}

}  // namespace
}  // namespace vantoro
