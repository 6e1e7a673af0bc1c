#pragma once

#include <map>
#include <memory>

#include "engine/core/signal.h"

namespace vantoro {

/// A signal that is built up with `+` and `-` and holds each listener once. Copies share their listeners. Main thread.
///
///     const auto listener = std::make_shared<Callback<int>>(this, &Score::Add);
///     onGoal = onGoal + listener;
template <class... Args>
class RAction {
public:
    /// Shared, because functions cannot be compared: a listener is known by its address.
    using Listener = std::shared_ptr<const Callback<Args...>>;

    RAction operator+(const Listener& listener) const { return Add(listener, false); }
    /// It is removed as it is called.
    RAction AddOnce(const Listener& listener) const { return Add(listener, true); }
    RAction operator-(const Listener& listener) const {
        _relay->Remove(listener);
        return *this;
    }
    void Dispatch(Args... args) const { std::shared_ptr(_relay)->signal(args...); }

private:
    struct Relay {
        void Remove(const Listener& listener) {
            if (const auto held = ids.extract(listener)) signal.Remove(held.mapped());
        }

        Signal<Args...> signal;
        std::map<Listener, ListenerId> ids;
    };

    RAction Add(const Listener& listener, bool once) const {
        if (_relay->ids.contains(listener)) return *this;
        _relay->ids[listener] =
            _relay->signal.Add(Owner::Forever(), [relay = _relay.get(), listener, once](Args... args) {
                if (once) relay->Remove(listener);
                (*listener)(args...);
            });
        return *this;
    }

    std::shared_ptr<Relay> _relay = std::make_shared<Relay>();
};

}  // namespace vantoro
