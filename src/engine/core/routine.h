#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/callback.h"

namespace vantoro {

namespace detail {

/// One started routine, with the tasks it is awaiting.
struct Run;

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            return self.promise().caller;
        }
    };

    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    Run* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct Result {
    void return_value(T result) { value = std::move(result); }
    std::optional<T> value;
};

template <>
struct Result<void> {
    void return_void() {}
};

/// Base of everything a routine waits for.
struct Wait {
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> routine) {
        Suspend(*routine.promise().run, routine);
    }
    void await_resume() const {}
    void Suspend(Run& run, std::coroutine_handle<> routine);

    /// Asked once a frame; empty means yes.
    std::function<bool()> isOver;
    bool atEndOfFrame = false;
};

}  // namespace detail

/// Work that waits across frames, on the main thread. It does nothing until it is started or awaited, and is never
/// resumed once its owner is gone. Take arguments by value: a routine outlives its caller's.
///
///     Routine Greeter::ShowForAWhile(std::string text) {
///         _label.SetText(text);
///         co_await Seconds(3);
///         if (co_await AskServer()) _label.SetActive(false);  // Task<bool> AskServer();
///     }
///     StartRoutine(ShowForAWhile("你好"));
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Task() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) {
        _frame.promise().run = caller.promise().run;
        _frame.promise().caller = caller;
        return _frame;
    }
    T await_resume() {
        if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
        if constexpr (!std::is_void_v<T>) return std::move(*_frame.promise().value);
    }

private:
    friend struct detail::Run;
    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

using Routine = Task<void>;

/// Names a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Run> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on until its next wait.
    void Stop();

private:
    std::weak_ptr<detail::Run> _run;
};

/// Runs the routine up to its first wait at once. An exception that leaves it is logged and ends it.
RoutineHandle StartRoutine(Owner owner, Routine routine);

detail::Wait NextFrame();
/// After this frame's late updates.
detail::Wait EndOfFrame();
/// Of game time; at least until the next frame.
detail::Wait Seconds(float seconds);
/// Asks once a frame, from the next frame on.
detail::Wait Until(std::function<bool()> condition);

/// A routine that calls `action` on its first step and then every `seconds` of game time, without drifting.
Routine Every(float seconds, Action action);
/// A routine that calls `action` once, after `seconds` of game time.
Routine After(float seconds, Action action);

}  // namespace vantoro
