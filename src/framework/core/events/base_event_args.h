#pragma once

namespace vantoro {

struct BaseEventArgs {};

/// What an event class derives from. Events are plain records, made anew for each firing:
///
///     Vantoro::Init().Event->Fire(DeleteFriendCommand{.uid = uid});
template <class Self>
struct EventArgs : BaseEventArgs {
    void OnRecycle() { static_cast<Self&>(*this) = Self{}; }
};

}  // namespace vantoro
