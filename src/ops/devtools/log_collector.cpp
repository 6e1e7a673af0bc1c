#include "ops/devtools/log_collector.h"

namespace vantoro {

LogCollector::LogCollector()
    : _hook([this](const console::Line& line) {
          const std::scoped_lock held(_lock);
          _lines.push_back(line);
      }) {}

std::vector<console::Line> LogCollector::Take() {
    const std::scoped_lock held(_lock);
    return std::exchange(_lines, {});
}

}  // namespace vantoro
