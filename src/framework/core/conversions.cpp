/*
 * Turns timestamps into wall times and back, scales positions to thousandths, and checks the
 * characters of a name. No function keeps state, and both directions of the time conversion count
 * from the same epoch, so they agree.
 */
#include "framework/core/conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/text.h"
#include "protocol/base.pb.h"

namespace vantoro {
namespace {

// Timestamp 0 reads 08:00 on 1 January 1970, so adding to this gives the zone's time without a
// further shift.
constexpr DateTime EPOCH{std::chrono::hours(8)};
/// The years 1 to 9999. A timestamp beyond them is held at their edge, where date arithmetic cannot overflow.
constexpr std::int64_t FIRST_SECOND = -62'135'596'800;
constexpr std::int64_t LAST_SECOND = 253'402'271'999;

}  // namespace

DateTime TimeConvert::GetDateTime(std::int64_t timeStamp) {
    return EPOCH + std::chrono::seconds(std::clamp(timeStamp, FIRST_SECOND, LAST_SECOND));
}

DateTime TimeConvert::GetDateMillisecondTime(std::int64_t timeStamp) {
    // Quotient and remainder have the same sign: -1500 becomes -1 second and -500 milliseconds,
    // which add up to the right time.
    return GetDateTime(timeStamp / 1000) + std::chrono::milliseconds(timeStamp % 1000);
}

std::int64_t TimeConvert::GetTimeStamp(DateTime time) {
    return (time - EPOCH).count();
}

int DataMapper::MapPos2Int(float i) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, because a float cannot hold the largest int and would round it up out
    // of range. NaN has no place in that order, so it is handled first.
    return std::isnan(i) ? 0 : static_cast<int>(std::clamp<double>(i * 1000, Limits::min(), Limits::max()));
}

Vec3 DataMapper::OnAxisToVector3(const msg::axis& axis) {
    return {MapPos2Float(axis.x()), MapPos2Float(axis.y()), MapPos2Float(axis.z())};
}

Vec3 DataMapper::MapVeect3ToInt(Vec3 vector) {
    // Whole numbers, but still floats, and without the limits of `MapPos2Int`.
    return glm::trunc(vector * 1000.0f);
}

bool StringHelper::IsLegalName(std::string_view name) {
    // `all_of` is true for an empty sequence, hence the separate test.
    return !name.empty() && std::ranges::all_of(text::Decode(name), [](char32_t c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x4E00 && c <= 0x9FA5);
    });
}

}  // namespace vantoro
