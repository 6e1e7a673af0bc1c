#pragma once

#include <string>

#include "framework/core/events/base_event_args.h"

namespace vantoro {

/// Queued: a line of progress for the launcher screen.
struct LoadingTextEvent : EventArgs<LoadingTextEvent> {
    std::string msg;
};

}  // namespace vantoro
