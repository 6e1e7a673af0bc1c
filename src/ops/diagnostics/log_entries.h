#pragma once

#include <string>

#include "engine/core/console.h"

/// The texts that go into a log file.
namespace vantoro::log_entries {

/// A console line with its level's name. An error is followed by its trace, or else by the calling thread's stack.
/// Any thread.
std::string Format(const console::Line& line);

/// The time, the build and the device. Main thread.
std::string Header();

}  // namespace vantoro::log_entries
