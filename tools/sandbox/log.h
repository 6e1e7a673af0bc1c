#pragma once

#include <cstdio>
#include <utility>

#include <fmt/format.h>

namespace vantoro::sandbox {

/// Prints a line for whoever watches the sandbox. Any thread.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    std::printf("sandbox: %s\n", fmt::format(format, std::forward<Args>(args)...).c_str());
    std::fflush(stdout);
}

}  // namespace vantoro::sandbox
