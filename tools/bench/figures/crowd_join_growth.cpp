// Filling the square from its player lists and closing it, for each avatar: a thousand residents against a hundred.
// One iteration is one avatar's share of a fill, the frame that gives the avatars their bodies, and the close.

#include "bench/crowd.h"
#include "bench/figure.h"
#include "framework/core/vantoro.h"
#include "session/launch/scene_state_tool.h"

namespace vantoro::bench {
namespace {

void FillAndClose(benchmark::State& state, int residents) {
    CrowdedSquare square(residents, false);
    auto& root = Vantoro::Init();
    const auto lists = square.PlayerLists();
    root.CloseECS();
    square.Frame();
    while (state.KeepRunningBatch(residents)) {
        state.PauseTiming();
        root.InitECS();
        state.ResumeTiming();
        for (const auto& list : lists) SceneStateTool::ScenePushByServer(list);
        square.Frame();
        root.CloseECS();
        square.Frame();
    }
}

const Figure figure{"crowd.join_growth",
                    {"1000 in and out", [](benchmark::State& state) { FillAndClose(state, 1000); }},
                    {"100 in and out", [](benchmark::State& state) { FillAndClose(state, 100); }}};

}  // namespace
}  // namespace vantoro::bench
