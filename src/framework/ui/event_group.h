#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "framework/core/release_handle.h"

namespace vantoro {

/// What a panel has registered, to be released together when it hides.
class EventGroup {
public:
    void add(UnListen handle) { _unListens.push_back(std::move(handle)); }
    void add(UnSubscribe handle) { _unSubscribe.push_back(std::move(handle)); }
    void add(Signal<>& event) { _events.emplace_back(&event); }
    void add(Signal<const std::string&>& event) { _stringEvents.emplace_back(&event); }
    void add(Signal<bool>& event) { _boolEvents.emplace_back(&event); }

    /// A UI event loses all its listeners, also those that were added without the group.
    void Clear() {
        for (const auto& release : std::exchange(_unListens, {})) release();
        for (const auto& release : std::exchange(_unSubscribe, {})) release();
        Silence(_events);
        Silence(_stringEvents);
        Silence(_boolEvents);
    }

private:
    static void Silence(auto& events) {
        for (const auto& event : std::exchange(events, {})) {
            if (event) event->Clear();
        }
    }

    std::vector<UnListen> _unListens;
    std::vector<UnSubscribe> _unSubscribe;
    std::vector<Ref<Signal<>>> _events;
    std::vector<Ref<Signal<const std::string&>>> _stringEvents;
    std::vector<Ref<Signal<bool>>> _boolEvents;
};

inline namespace VantoroExtensions {

/// Hands a release handle or a UI event to the group, and gives it back.
///
///     AutoClear(_close.Clicked(), _eventGroup).Add(this, &Sheet::Close);
template <class T>
T AutoClear(T&& x, EventGroup& eventGroup) {
    eventGroup.add(x);
    return std::forward<T>(x);
}

}  // namespace VantoroExtensions
}  // namespace vantoro
