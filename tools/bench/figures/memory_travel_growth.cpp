// Resident memory of the whole client after two hundred changes of space, against that after twenty. It goes round the
// square, the coffee shop and the home, as a tap would; the square has the sandbox's usual residents. Each run is a
// fresh process, without a display: two hundred changes in a window would take a quarter of an hour.

#include <array>
#include <string>

#include "bench/crowd.h"
#include "bench/figure.h"
#include "bench/resident.h"
#include "sandbox/sandbox.h"

namespace vantoro::bench {
namespace {

struct Space {
    const char* colmar;
    const char* town;
    const char* space;
};

std::size_t AfterChanges(int changes) {
    CrowdedSquare square(sandbox::Options{}.residents, false);
    const std::array<Space, 3> round{{{"101", "03", "03"}, {"201", "01", CrowdedSquare::ME}, {"101", "02", "02"}}};
    for (int change = 0; change < changes; ++change) {
        const Space& next = round[change % round.size()];
        square.Go(next.colmar, next.town, next.space);
    }
    return ResidentBytes();
}

const Probe probe{"travel", AfterChanges};

void Measured(benchmark::State& state, int changes) {
    for (auto _ : state) state.counters[Figure::BYTES] = static_cast<double>(Probe::Measure("travel", changes));
}

const Figure figure{"memory.travel_growth",
                    {"after 200 changes", [](benchmark::State& state) { Measured(state, 200); }},
                    {"after 20", [](benchmark::State& state) { Measured(state, 20); }},
                    Figure::Quantity::Memory};

}  // namespace
}  // namespace vantoro::bench
