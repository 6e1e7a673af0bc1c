#pragma once

#include <atomic>
#include <cstdio>
#include <utility>

#include <fmt/format.h>

namespace vantoro::sandbox {

/// Where `Log` writes: standard output, unless a program that runs the sandbox inside it, such as the benchmarks,
/// keeps that for its own figures. Set it before the first sandbox starts.
inline std::atomic<std::FILE*>& LogOutput() {
    static std::atomic<std::FILE*> output{stdout};
    return output;
}

/// Prints a line for whoever watches the sandbox. Any thread.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    std::FILE* const output = LogOutput();
    std::fprintf(output, "sandbox: %s\n", fmt::format(format, std::forward<Args>(args)...).c_str());
    std::fflush(output);
}

}  // namespace vantoro::sandbox
