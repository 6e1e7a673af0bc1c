// A drawn frame of the square in a real window: with two hundred residents who all walk, against the user alone. One
// iteration is one frame; the residents' samples come every twelfth frame, sent while the clock is stopped. The last
// frame of each is left in the build folder as crowd-N.png.

#include <string>

#include "bench/crowd.h"
#include "bench/figure.h"
#include "engine/ui/screen.h"

namespace vantoro::bench {
namespace {

void Drawn(benchmark::State& state, int residents) {
    CrowdedSquare square(residents, true);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % CrowdedSquare::FRAMES_PER_BATCH == 0) {
            state.PauseTiming();
            square.WalkResidents();
            state.ResumeTiming();
        }
        square.Frame();
    }
    // For the reader, who may want to see what was measured.
    screen::SaveScreenshot(std::string(VANTORO_BUILD_DIR "/crowd-") + std::to_string(residents) + ".png");
}

const Figure figure{"crowd.frame_ratio",
                    {"200 walking", [](benchmark::State& state) { Drawn(state, 200); }},
                    {"alone", [](benchmark::State& state) { Drawn(state, 0); }}};

}  // namespace
}  // namespace vantoro::bench
