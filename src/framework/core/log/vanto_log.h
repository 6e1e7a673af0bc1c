#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantoro {

enum class LogLevel : std::uint8_t { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };

class ILog {
public:
    virtual ~ILog() = default;
    virtual void Log(LogLevel level, std::string_view message) = 0;
};

/// Stamps a message with the local time and writes it to the engine's console. A fatal one is thrown instead.
class DefaultLogger final : public ILog {
public:
    void Log(LogLevel level, std::string_view message) override;
};

/// The game's log. It ends up in files that are uploaded, so never give it a secret or a user's private text.
/// Any thread.
class VantoLog {
public:
    static void Debug(std::string_view msg) { Write(LogLevel::Debug, msg); }
    static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
    static void error(std::string_view msg) { Write(LogLevel::Error, msg); }
    /// Crash reports go nowhere.
    static void Report(std::string_view /*name*/, std::string_view /*message*/, std::string_view /*stackTrace*/) {}
    /// As the lines are stamped: local time, to the millisecond.
    static std::string FormatTime(std::chrono::system_clock::time_point time);

private:
    static void Write(LogLevel level, std::string_view message);
};

}  // namespace vantoro
