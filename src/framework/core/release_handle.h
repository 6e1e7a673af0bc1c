#pragma once

#include <functional>

namespace vantoro {

/// Ends one registration when it is called. Dropping it does not; calling an empty one does nothing.
template <class Tag>
class ReleaseHandle {
public:
    ReleaseHandle() = default;
    explicit ReleaseHandle(std::function<void()> release) : _release(std::move(release)) {}

    explicit operator bool() const { return static_cast<bool>(_release); }
    void operator()() const {
        if (const auto release = _release) release();
    }

private:
    std::function<void()> _release;
};

/// Of a subscription to the event bus.
using UnSubscribe = ReleaseHandle<struct EventSubscription>;
/// Of a listener for a message from the game server.
using UnListen = ReleaseHandle<struct MessageListener>;

}  // namespace vantoro
