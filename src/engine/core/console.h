#pragma once

#include <exception>
#include <functional>
#include <string>

/// The engine's log. Every line goes to standard error and to the hooks. Any thread.
///
///     console::Error("cannot read " + path);
namespace vantoro::console {

enum class Level { Message, Warning, Error, Exception };

struct Line {
    Level level = Level::Message;
    std::string text;
    /// Where it came from, when that is known: the hook that an exception left, for one.
    std::string trace;
};

void Write(const Line& line);
void Log(std::string text);
void Warn(std::string text);
void Error(std::string text);

/// Hears every line, on the thread that wrote it, for as long as it exists. Lines that a hook itself writes reach
/// standard error only.
class Hook {
public:
    explicit Hook(std::function<void(const Line&)> onLine);
    Hook(const Hook&) = delete;
    ~Hook();

private:
    friend void Write(const Line& line);
    std::function<void(const Line&)> _onLine;
};

/// Runs game code from the engine: an exception that leaves it is logged, and the caller goes on.
template <class F>
void Guard(const char* hook, F&& code) {
    try {
        code();
    } catch (const std::exception& failure) {
        Write({Level::Exception, failure.what(), hook});
    } catch (...) {
        Write({Level::Exception, "unknown exception", hook});
    }
}

}  // namespace vantoro::console
