/*
 * Keeps listeners by event id and delivers events at once or from a queue, which Update empties in
 * firing order through the same FireNow. A delivery to subscribed listeners registers its cursor
 * in m_CachedNodes, so Unsubscribe and Shutdown can redirect it while a listener runs.
 */
#include "framework/core/events/event_pool.h"

#include <fmt/format.h>

#include "framework/core/log/vanto_exception.h"

namespace vantoro {
namespace {

void RequireHandler(const EventPool::Listener& handler) {
    if (!handler) throw VantoException("Event handler is invalid.");
}

void RequireEvent(const BaseEventArgs* e) {
    if (!e) throw VantoException("Event is invalid.");
}

}  // namespace

void EventPool::Subscribe(int id, Listener handler) {
    RequireHandler(handler);
    m_EventListeners.Add(id, std::move(handler));
}

void EventPool::Unsubscribe(int id, const Listener& handler) {
    if (!Check(id, handler)) throw VantoException(fmt::format("Event '{0}' not exists specified handler.", id));
    const auto leaving = std::ranges::find(m_EventListeners[id].begin(), m_EventListeners[id].end(), handler);
    // Must come before Remove, or a delivery would go on from a node that has left the list. While
    // the first of three listeners runs, the cursor is at the second; if that one is unsubscribed,
    // the cursor moves to the third.
    for (auto* cursor : m_CachedNodes) {
        if (cursor->next == leaving) cursor->Advance();
    }
    m_EventListeners.Remove(id, handler);
}

bool EventPool::Check(int id, const Listener& handler) const {
    RequireHandler(handler);
    return m_EventListeners.Contains(id, handler);
}

int EventPool::EventCount() const {
    const std::scoped_lock held(_queueLock);
    return static_cast<int>(m_Events.size());
}

void EventPool::Fire(std::shared_ptr<const BaseEventArgs> e, int id) {
    RequireEvent(e.get());
    const std::scoped_lock held(_queueLock);
    m_Events.push_back({std::move(e), id});
}

void EventPool::FireNow(const BaseEventArgs* e, int id) {
    RequireEvent(e);
    const Range listeners = m_EventListeners[id];
    if (!listeners.IsValid()) {
        if (m_DefaultHandler) (*m_DefaultHandler)(*e);
        return;
    }
    Cursor cursor{listeners.First(), listeners.Terminal()};
    m_CachedNodes.push_back(&cursor);
    // Nested deliveries end in reverse order, even by an exception, so the last entry is this
    // one's.
    const auto forget = [this](Cursor*) { m_CachedNodes.pop_back(); };
    const std::unique_ptr<Cursor, decltype(forget)> forgetAtExit(&cursor, forget);
    while (cursor.next) {
        // The copy keeps the listener alive during its call, and advancing first lets it
        // unsubscribe itself.
        const Listener listener = **cursor.next;
        cursor.Advance();
        (*listener)(*e);
    }
}

void EventPool::Update() {
    // Held during delivery too; the mutex is recursive, so a listener can call Fire, while other
    // threads wait.
    const std::scoped_lock held(_queueLock);
    while (!m_Events.empty()) {
        const Event event = std::move(m_Events.front());
        m_Events.pop_front();
        FireNow(event.m_EventArgs.get(), event.m_Id);
    }
}

void EventPool::Clear() {
    const std::scoped_lock held(_queueLock);
    m_Events.clear();
}

void EventPool::Shutdown() {
    Clear();
    // A delivery in progress stops after its current listener, before its nodes are cleared.
    for (auto* cursor : m_CachedNodes) cursor->next.reset();
    m_EventListeners.Clear();
    m_DefaultHandler.reset();
}

}  // namespace vantoro
