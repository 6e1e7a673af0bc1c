/*
 * Sends each message to every logger in a fixed list, here just the console one, which stamps it
 * with the time.
 */
#include "framework/core/log/vanto_log.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/time.h"

namespace vantoro {
namespace {

// Initialized at compile time, so even the constructors of other static objects can log.
constinit DefaultLogger defaultLogger;
constexpr std::array<ILog*, 1> Loggers{&defaultLogger};

}  // namespace

void DefaultLogger::Log(LogLevel level, std::string_view message) {
    const auto time = VantoLog::FormatTime(WallClock::Now());
    // Only Fatal ranks above Error, so it leaves here as an exception and isn't written to the
    // console.
    if (level > LogLevel::Error) throw std::runtime_error(fmt::format("{}  timer:{}", message, time));

    const auto write = level == LogLevel::Error     ? console::Error
                       : level == LogLevel::Warning ? console::Warn
                                                    : console::Log;
    write(fmt::format("Time:{0}  {1}", time, message));
}

std::string VantoLog::FormatTime(WallClock::TimePoint time) {
    // The remainder is the part within the second: 5007 ms gives 7, padded to "007" after the
    // seconds. Flooring keeps it from rounding up to the next millisecond.
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
    return fmt::format("{} {:03}", WallClock::Format(time, "%Y-%m-%d %H:%M:%S"), milliseconds);
}

void VantoLog::Write(LogLevel level, std::string_view message) {
    for (auto* logger : Loggers) logger->Log(level, message);
}

}  // namespace vantoro
