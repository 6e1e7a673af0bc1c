#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/console.h"

namespace vantoro {

/// Keeps what is written to the console. An error or exception that the test does not take fails it, and so does
/// a warning from QML.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    /// Every line so far, of any level.
    std::vector<std::string> Lines() const;
    bool Has(std::string_view part) const;
    /// The errors and exceptions since the last call, which now count as expected.
    std::vector<std::string> TakeErrors();

private:
    mutable std::mutex _lock;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    console::Hook _hook;
};

}  // namespace vantoro
