/*
 * Formats a line once, writes it to standard error and then hands it to the registered hooks, all
 * under one lock, so that lines from different threads do not mix. A hook joins the list when it
 * is constructed and leaves it when destroyed, under the same lock.
 */
#include "engine/core/console.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/format.h>

namespace vantoro::console {
namespace {

// Recursive, because a hook that logs enters `Write` again on the thread that already holds it.
constinit std::recursive_mutex lock;
constinit std::vector<const Hook*> hooks;
constinit bool insideHook = false;

const char* Prefix(Level level) {
    constexpr const char* PREFIXES[] = {"", "warning: ", "error: ", "exception: "};
    return PREFIXES[static_cast<int>(level)];
}

}  // namespace

void Write(const Line& line) {
    const std::scoped_lock held(lock);
    const auto text =
        fmt::format("{}{}{}{}\n", Prefix(line.level), line.text, line.trace.empty() ? "" : " in ", line.trace);
    std::fwrite(text.data(), 1, text.size(), stderr);
    if (insideHook) return;
    // If a hook throws, `Guard` reports it through `Write`, which stops at the check above instead
    // of calling the hooks again.
    insideHook = true;
    for (const auto* hook : hooks) Guard("a console hook", [&] { hook->_onLine(line); });
    insideHook = false;
}

void Log(std::string text) {
    Write({Level::Message, std::move(text)});
}
void Warn(std::string text) {
    Write({Level::Warning, std::move(text)});
}
void Error(std::string text) {
    Write({Level::Error, std::move(text)});
}

Hook::Hook(std::function<void(const Line&)> onLine) : _onLine(std::move(onLine)) {
    const std::scoped_lock held(lock);
    hooks.push_back(this);
}

Hook::~Hook() {
    const std::scoped_lock held(lock);
    std::erase(hooks, this);
}

}  // namespace vantoro::console
