#pragma once

#include <cstdint>

/// The game's uniform random source; a test seeds it to repeat a run. Main thread. Not for secrets.
///
///     const int style = random::Range(0, 3);  // 0, 1 or 2
namespace vantoro::random {

void Seed(std::uint32_t seed);
/// In [lower, upper); `lower` when that is empty.
int Range(int lower, int upper);
/// In [lower, upper].
float Range(float lower, float upper);

}  // namespace vantoro::random
