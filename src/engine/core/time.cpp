#include "engine/core/time.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace vantoro {
namespace {

constinit std::mutex clockLock;
constinit std::optional<WallClock::TimePoint> manualTime;

}  // namespace

WallClock::TimePoint WallClock::Now() {
    const std::scoped_lock held(clockLock);
    return manualTime ? *manualTime : std::chrono::system_clock::now();
}

std::string WallClock::Format(TimePoint time, const char* pattern) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[128];
    return {text, std::strftime(text, sizeof text, pattern, &local)};
}

void WallClock::Set(TimePoint time) {
    const std::scoped_lock held(clockLock);
    manualTime = time;
}

void WallClock::Advance(float seconds) {
    const std::scoped_lock held(clockLock);
    if (manualTime) *manualTime += std::chrono::round<TimePoint::duration>(std::chrono::duration<double>(seconds));
}

void WallClock::Release() {
    const std::scoped_lock held(clockLock);
    manualTime.reset();
}

}  // namespace vantoro
