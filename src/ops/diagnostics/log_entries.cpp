#include "ops/diagnostics/log_entries.h"

#include <cstdlib>
#include <memory>

#include <execinfo.h>
#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "framework/core/app_const.h"

namespace vantoro::log_entries {
namespace {

constexpr int MOST_FRAMES = 24;

/// A line for each frame, with an offset that addr2line resolves.
std::string CurrentStack() {
    void* frames[MOST_FRAMES];
    const int count = backtrace(frames, MOST_FRAMES);
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames, count), std::free);
    std::string stack;
    for (int i = 0; names && i < count; ++i) stack += fmt::format("{}\n", names[i]);
    return stack;
}

}  // namespace

std::string Format(const console::Line& line) {
    constexpr const char* NAMES[] = {"Log", "Warning", "Error", "Exception"};
    auto entry = fmt::format("{}：{}\n", NAMES[static_cast<int>(line.level)], line.text);
    if (line.level >= console::Level::Error) entry += (line.trace.empty() ? CurrentStack() : line.trace) + '\n';
    return entry;
}

std::string Header() {
    const auto machine = device::Describe();
    const auto& graphics = machine.graphics;
    return fmt::format(
        "日志记录时间：{}，版本：{}_{},打包类型：{}\n"
        "{} {} {} 存储容量:{} 图形设备: {} 供应商: {} 存储容量: {} {}",
        WallClock::Format(WallClock::Now(), "%Y-%m-%d %H:%M:%S"), AppConst::VERSION_NAME, AppConst::BUILD_CODE,
        ToString(AppConst::CurrentBuildType), machine.operatingSystem, machine.processor, machine.processorCount,
        machine.memoryMegabytes, graphics.name, graphics.vendor, graphics.memoryMegabytes, graphics.version);
}

}  // namespace vantoro::log_entries
