/*
 * Copies each console line into one list and the errors among them into a second, which must be
 * empty when the recorder is destroyed.
 */
#include "support/log_recorder.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace vantoro {

// `_hook` is declared after the lock and the lists that its callback uses, so it is built last and
// destroyed first.
LogRecorder::LogRecorder()
    : _hook([this](const console::Line& line) {
          const std::scoped_lock held(_lock);
          _lines.push_back(line.text);
          const bool fromQml = line.level == console::Level::Warning && line.text.starts_with("qrc:");
          if (line.level >= console::Level::Error || fromQml) _errors.push_back(line.text);
      }) {}

LogRecorder::~LogRecorder() {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors that the test did not expect";
}

std::vector<std::string> LogRecorder::Lines() const {
    const std::scoped_lock held(_lock);
    return _lines;
}

bool LogRecorder::Has(std::string_view part) const {
    // Searches the copy from `Lines` without holding the lock; `Lines` takes it, and the mutex is
    // not recursive.
    return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

std::vector<std::string> LogRecorder::TakeErrors() {
    const std::scoped_lock held(_lock);
    return std::exchange(_errors, {});
}

}  // namespace vantoro
