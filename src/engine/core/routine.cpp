/*
 * Starts routines, keeps them in a list and resumes each when its wait is over. A started
 * coroutine is wrapped in a `Run`; whenever it or a task it awaits reaches a wait, `Wait::Suspend`
 * records there what to resume and what to ask. `ResumeDue` checks those records in two passes a
 * frame, one for ordinary waits and one for end-of-frame waits.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/internal/scheduler.h"
#include "engine/core/time.h"

namespace vantoro {

struct detail::Run {
    Run(Owner runOwner, Routine started)
        : owner(std::move(runOwner)), routine(std::move(started)), next(routine._frame) {
        // Awaited tasks copy this raw pointer to find their run, so a `Run` must stay at one
        // address.
        routine._frame.promise().run = this;
    }

    bool IsRunning() const { return !stopped && owner.IsAlive(); }

    bool IsDue(bool atEndOfFrame) const {
        if (!IsRunning() || wait->atEndOfFrame != atEndOfFrame) return false;
        // An ordinary wait lasts at least until the next frame, even `Seconds(0)`; an end-of-frame
        // wait can end in the frame that began it.
        return (atEndOfFrame || Time::Frame() > waitingSince) && (!wait->isOver || wait->isOver());
    }

    void Resume() {
        next.resume();
        if (!routine._frame.done()) return;
        stopped = true;
        // Rethrows what the routine threw, for the surrounding `Guard` to log. `stopped` is
        // already set, so a failed run leaves the list too.
        routine.await_resume();
    }

    Owner owner;
    Routine routine;
    /// The innermost task, and what it waits for; both live in the routine's frames.
    std::coroutine_handle<> next;
    const Wait* wait = nullptr;
    std::uint64_t waitingSince = 0;
    bool stopped = false;
};

void detail::Wait::Suspend(Run& run, std::coroutine_handle<> routine) {
    run.next = routine;
    run.wait = this;
    run.waitingSince = Time::Frame();
}

RoutineHandle Scheduler::Start(Owner owner, Routine routine) {
    const auto run = std::make_shared<detail::Run>(std::move(owner), std::move(routine));
    if (!run->IsRunning()) return {};
    _runs.push_back(run);
    console::Guard("a routine", [&] { run->Resume(); });
    return RoutineHandle(run);
}

void Scheduler::StopAll() {
    // Empties the list before the old runs are destroyed, so that a destructor in their frames can
    // start a routine.
    std::exchange(_runs, {});
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
    // Walks a copy, because a resumed routine may start others and so change `_runs`.
    for (const auto& run : std::vector(_runs)) {
        console::Guard("a routine", [&] {
            if (run->IsDue(atEndOfFrame)) run->Resume();
        });
    }
    // Frames are destroyed only once the list is whole again: their locals may start routines as they go.
    const auto before = _runs;
    std::erase_if(_runs, [](const auto& run) { return !run->IsRunning(); });
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() {
    // Only marks the run; its frame is destroyed after a later `ResumeDue` drops it.
    if (const auto run = _run.lock()) run->stopped = true;
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    return Engine::Use<Scheduler>().Start(std::move(owner), std::move(routine));
}

detail::Wait NextFrame() {
    return {};
}

detail::Wait EndOfFrame() {
    return {.atEndOfFrame = true};
}

detail::Wait Seconds(float seconds) {
    return Until([due = Time::Now() + seconds] { return Time::HasReached(due); });
}

detail::Wait Until(std::function<bool()> condition) {
    return {.isOver = std::move(condition)};
}

Routine Every(float seconds, Action action) {
    // Thrown on the routine's first step, not by the call to `Every`. With an interval of 0, the
    // inner loop below would never end.
    if (seconds <= 0) throw std::invalid_argument("a repeating call needs a positive interval");
    for (double due = Time::Now(); action;) {
        // Makes up for missed calls: with an interval of 1, `due` at 3 and the time at 5.5, it
        // calls for 3, 4 and 5 and leaves `due` at 6.
        for (; Time::HasReached(due); due += seconds) console::Guard("a repeating call", action);
        co_await NextFrame();
    }
}

Routine After(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace vantoro
