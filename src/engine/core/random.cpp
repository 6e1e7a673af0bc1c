/*
 * Serves all draws from one generator, made on first use with a random seed and restarted by
 * `Seed`.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

namespace vantoro::random {
namespace {

std::mt19937& Source() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

}  // namespace

void Seed(std::uint32_t seed) {
    Source().seed(seed);
}

int Range(int lower, int upper) {
    // The distribution includes both its ends, hence `upper - 1`; an empty range must not reach
    // it.
    return upper <= lower ? lower : std::uniform_int_distribution(lower, upper - 1)(Source());
}

float Range(float lower, float upper) {
    return std::lerp(lower, upper, static_cast<float>(Source()()) / static_cast<float>(std::mt19937::max()));
}

}  // namespace vantoro::random
