#pragma once

#include <mutex>
#include <vector>

#include "engine/core/console.h"

namespace vantoro {

/// The engine's log lines from the moment it is made, from whichever thread wrote them, handed over on the main
/// thread. Part of the developer tools.
class LogCollector {
public:
    LogCollector();
    LogCollector(const LogCollector&) = delete;

    /// The lines since the last call, the oldest first.
    std::vector<console::Line> Take();

private:
    std::mutex _lock;
    std::vector<console::Line> _lines;
    console::Hook _hook;  // last, so that it goes first
};

}  // namespace vantoro
