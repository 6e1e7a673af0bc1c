#pragma once

#include <cstdint>

namespace vantoro {

/// A set of layers: `1 << 9 | 1 << 14`.
using LayerMask = std::uint32_t;

inline constexpr int LAYER_COUNT = 32;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

}  // namespace vantoro
