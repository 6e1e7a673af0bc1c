// Resident memory of the whole client in a real window, standing in the square: with five hundred residents who all
// walk, against the user alone. Each run is a fresh process, measured after a second of walking.

#include "bench/crowd.h"
#include "bench/figure.h"
#include "bench/resident.h"

namespace vantoro::bench {
namespace {

constexpr int FRAMES = 60;

std::size_t InTheSquare(int residents) {
    CrowdedSquare square(residents, true);
    for (int frame = 1; frame <= FRAMES; ++frame) {
        if (frame % CrowdedSquare::FRAMES_PER_BATCH == 0) square.WalkResidents();
        square.Frame();
    }
    return ResidentBytes();
}

const Probe probe{"square", InTheSquare};

void Measured(benchmark::State& state, int residents) {
    for (auto _ : state) state.counters[Figure::BYTES] = static_cast<double>(Probe::Measure("square", residents));
}

const Figure figure{"memory.crowd_ratio",
                    {"500 walking", [](benchmark::State& state) { Measured(state, 500); }},
                    {"alone", [](benchmark::State& state) { Measured(state, 0); }},
                    Figure::Quantity::Memory};

}  // namespace
}  // namespace vantoro::bench
