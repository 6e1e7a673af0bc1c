#pragma once

#include <cstdint>
#include <string>

namespace vantoro {

/// "此次使用还剩 {0} min": the whole minutes, rounded up, until `deadTime` (Unix seconds) by the device's clock, never
/// below 0; a tent whose end is not known yet shows the full hour.
std::string TentTimeLeftText(std::int64_t deadTime);

}  // namespace vantoro
