#pragma once

#include <memory>
#include <optional>

#include "engine/core/routine.h"

namespace vantoro {

/// The result of engine work that ends on a later frame, never inside the call that started it. Copies share one
/// result. Main thread.
///
///     const auto reply = co_await http::Send(request);
///     http::Send(request).Then(this, &Updater::OnReply);
template <class T>
class Request {
public:
    bool IsDone() const { return _state->result.has_value(); }
    /// Only once it is done.
    const T& Result() const { return _state->result.value(); }
    /// From 0 to 1.
    float Progress() const { return IsDone() ? 1 : _state->progress; }

    template <class O, class F>
    void Then(const O& owner, F function) const {
        StartRoutine(owner, Deliver(*this, {owner, std::move(function)}));
    }

    auto operator co_await() const {
        struct Awaiter : detail::Wait {
            T await_resume() const { return request.Result(); }
            Request request;
        };
        return Awaiter{Until([state = _state] { return state->result.has_value(); }), *this};
    }

    /// For the side that does the work.
    void SetProgress(float progress) const { _state->progress = progress; }
    void Finish(T result) const { _state->result.emplace(std::move(result)); }

private:
    struct Shared {
        std::optional<T> result;
        float progress = 0;
    };

    static Routine Deliver(Request request, Callback<const T&> callback) { callback(co_await request); }

    std::shared_ptr<Shared> _state = std::make_shared<Shared>();
};

}  // namespace vantoro
