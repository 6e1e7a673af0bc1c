#pragma once

#include <cstdint>

namespace vantoro {

/// What the server's clock says in these tests, in Unix seconds: 2027-01-15 16:00 at UTC+8.
inline constexpr std::int64_t SERVER_TIME = 1'800'000'000;

}  // namespace vantoro
