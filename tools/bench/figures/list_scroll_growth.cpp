// A frame of the message board's list in a real window while the wheel scrolls it: with ten thousand posts paged in,
// against a hundred. One iteration is one notch and one frame; the list goes six rows towards older posts and back.
// The last frame of each is left in the build folder as board-N.png.

#include <string>

#include "bench/figure.h"
#include "bench/long_board.h"

namespace vantoro::bench {
namespace {

constexpr int NOTCHES_EACH_WAY = 30;

void Scrolling(benchmark::State& state, int posts) {
    LongBoard board(posts);
    while (state.KeepRunningBatch(2 * NOTCHES_EACH_WAY)) {
        for (int notch = 0; notch < 2 * NOTCHES_EACH_WAY; ++notch) board.Scroll(notch < NOTCHES_EACH_WAY);
    }
    board.SaveScreenshot(VANTORO_BUILD_DIR "/board-" + std::to_string(posts) + ".png");
}

const Figure figure{"list.scroll_growth",
                    {"10000 posts", [](benchmark::State& state) { Scrolling(state, 10000); }},
                    {"100 posts", [](benchmark::State& state) { Scrolling(state, 100); }}};

}  // namespace
}  // namespace vantoro::bench
