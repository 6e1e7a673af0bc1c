// The game logic of a frame in the square, for each avatar: a thousand residents who all walk, against a hundred. One
// iteration is one avatar's share of the frames between two batches of samples, the batches' arrival included.

#include "bench/crowd.h"
#include "bench/figure.h"

namespace vantoro::bench {
namespace {

void Walking(benchmark::State& state, int residents) {
    CrowdedSquare square(residents, false);
    while (state.KeepRunningBatch(residents)) {
        square.WalkResidents();
        for (int frame = 0; frame < CrowdedSquare::FRAMES_PER_BATCH; ++frame) square.Frame();
    }
}

const Figure figure{"crowd.logic_growth",
                    {"1000 walking", [](benchmark::State& state) { Walking(state, 1000); }},
                    {"100 walking", [](benchmark::State& state) { Walking(state, 100); }}};

}  // namespace
}  // namespace vantoro::bench
