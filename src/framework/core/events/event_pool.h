#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "framework/core/containers/multi_dictionary.h"
#include "framework/core/events/base_event_args.h"

namespace vantoro {

template <class T>
using EventListener = Callback<const T&>;

/// The listeners by event id, and the queue, behind `EventComponent`. `Fire`, `EventCount` and `Clear` are for any
/// thread, the rest for the main thread. Misuse throws a `VantoException`.
class EventPool {
public:
    /// Shared, because functions cannot be compared: a listener is known by its address.
    using Listener = std::shared_ptr<const EventListener<BaseEventArgs>>;

    void Subscribe(int id, Listener handler);
    void Unsubscribe(int id, const Listener& handler);
    bool Check(int id, const Listener& handler) const;
    int Count(int id) const { return m_EventListeners[id].Count(); }
    int EventListenerCount() const { return m_EventListeners.Count(); }
    int EventCount() const;
    /// Gets the events that have no listener.
    void SetDefaultHandler(Listener handler) { m_DefaultHandler = std::move(handler); }

    void Fire(std::shared_ptr<const BaseEventArgs> e, int id);
    void FireNow(const BaseEventArgs* e, int id);
    /// Delivers the queue, and what its listeners add to it. A listener's exception passes on and leaves the rest of
    /// the queue for the next time.
    void Update();
    void Clear();
    void Shutdown();

private:
    using Range = RecyclingLinkedListRange<Listener>;

    struct Event {
        std::shared_ptr<const BaseEventArgs> m_EventArgs;
        int m_Id;
    };

    /// Where a delivery goes on. It is moved when its listener leaves, and stays out once it has run out.
    struct Cursor {
        void Advance() { next = std::next(*next) == terminal ? std::nullopt : std::optional(std::next(*next)); }

        std::optional<Range::Node> next;
        Range::Node terminal;
    };

    MultiDictionary<int, Listener> m_EventListeners;
    /// One for each delivery in progress; they nest.
    std::vector<Cursor*> m_CachedNodes;
    Listener m_DefaultHandler;
    mutable std::recursive_mutex _queueLock;
    std::deque<Event> m_Events;
};

}  // namespace vantoro
