#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/callback.h"

namespace vantoro {

/// Names one listener of one signal. Dropping it does not remove the listener.
enum class ListenerId : std::uint64_t { None };

/// A list of callbacks, called in the order they were added. A listener may add or remove listeners, or destroy the
/// signal: one that is removed is no longer called, one that is added waits for the next time.
///
///     Signal<int> scored;
///     const auto id = scored.Add(this, &Board::ShowScore);
///     scored(3);
///     scored.Remove(id);
template <class... Args>
class Signal final : public Lifetime {
public:
    template <class O, class F>
    ListenerId Add(const O& owner, F function) {
        return Add(Callback<Args...>(owner, std::move(function)));
    }

    ListenerId Add(Callback<Args...> callback) {
        std::erase_if(_listeners, [](const Listener& listener) { return !listener.callback; });
        _listeners.push_back({ListenerId{++_lastId}, std::move(callback)});
        return _listeners.back().id;
    }

    void Remove(ListenerId id) {
        std::erase_if(_listeners, [id](const Listener& listener) { return listener.id == id; });
    }

    void Clear() { _listeners.clear(); }

    void operator()(Args... args) const {
        if (_listeners.empty()) return;
        const Owner self(this);
        const ListenerId last{_lastId};
        for (auto called = ListenerId::None; self.IsAlive();) {
            const auto next = std::ranges::upper_bound(_listeners, called, {}, &Listener::id);
            if (next == _listeners.end() || next->id > last) return;
            called = next->id;
            next->callback(args...);
        }
    }

private:
    struct Listener {
        ListenerId id;
        Callback<Args...> callback;
    };

    std::vector<Listener> _listeners;
    std::uint64_t _lastId = 0;
};

}  // namespace vantoro
