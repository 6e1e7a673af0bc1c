#pragma once

#include <atomic>

#include "framework/core/base_component.h"
#include "framework/core/events/event_pool.h"
#include "framework/core/release_handle.h"

namespace vantoro {

/// The event bus, on the root object. The class named at the call chooses the listeners. `Fire` is for any thread,
/// the rest for the main thread.
///
///     AutoClear(Vantoro::Init().Event->Subscribe<NoticeEvent>(this, &Marquee::Play), _eventGroup);
class EventComponent final : public BaseComponent {
public:
    /// The handle may be called once; a second call throws.
    template <std::derived_from<BaseEventArgs> T, class O, class F>
    UnSubscribe Subscribe(const O& owner, F handler) {
        const EventListener<T> typed(owner, std::move(handler));
        const auto forward = [typed](const BaseEventArgs& e) { typed(static_cast<const T&>(e)); };
        const bool isEmpty = !typed && Owner(owner).IsAlive();
        return Subscribe(IdOf<T>(), isEmpty ? nullptr : std::make_shared<EventListener<BaseEventArgs>>(owner, forward));
    }

    /// Delivers it on the main thread, in this component's next update.
    template <std::derived_from<BaseEventArgs> T>
    void Fire(T e) {
        _EventPool.Fire(std::make_shared<T>(std::move(e)), IdOf<T>());
    }

    template <std::derived_from<BaseEventArgs> T>
    void FireNow(const T& e) {
        _EventPool.FireNow(&e, IdOf<T>());
    }

private:
    template <class T>
    static int IdOf() {
        static const int id = ++_lastId;
        return id;
    }

    UnSubscribe Subscribe(int id, EventPool::Listener listener) {
        _EventPool.Subscribe(id, listener);
        return UnSubscribe([bus = Ref(this), id, listener] {
            if (bus) bus->_EventPool.Unsubscribe(id, listener);
        });
    }

    void Update() override { _EventPool.Update(); }

    static inline std::atomic<int> _lastId;
    EventPool _EventPool;
};

}  // namespace vantoro
