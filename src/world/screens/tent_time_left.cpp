/*
 * Turns a tent's end time into the line that tells the minutes left.
 */
#include "world/screens/tent_time_left.h"

#include <algorithm>

#include <fmt/format.h>

#include "world/systems/tent_info_controller.h"

namespace vantoro {
namespace {

constexpr std::int64_t FULL_RENTAL_MINUTES = 60;

}  // namespace

std::string TentTimeLeftText(std::int64_t deadTime) {
    std::int64_t minutes = FULL_RENTAL_MINUTES;
    if (deadTime != 0) {
        const std::int64_t seconds = std::max<std::int64_t>(deadTime - TentInfoController::GetTimeStamp(), 0);
        // Adding 59 rounds the division up: 61 seconds give 120 / 60 = 2, and 0 give 59 / 60 = 0.
        minutes = (seconds + 59) / 60;
    }
    return fmt::format("此次使用还剩 {} min", minutes);
}

}  // namespace vantoro
