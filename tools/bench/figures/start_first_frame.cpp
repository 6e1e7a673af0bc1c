// From an engine's start to its first picture on the screen of a real window: the client's, a first launch on a fresh
// data folder up to the launcher screen over its scene, against an empty window. One iteration is one start.

#include <chrono>
#include <optional>
#include <stdexcept>

#include "app/client.h"
#include "bench/figure.h"
#include "bench/fresh_folder.h"
#include "engine/core/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen.h"
#include "framework/core/singleton.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"

namespace vantoro {

class LauncherUI;

namespace bench {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr auto LONGEST_START = std::chrono::seconds(20);

EngineOptions InAWindow(const FreshFolder& folder) {
    return {.dataFolder = folder.path / "data", .packagedFolder = VANTORO_BUILD_DIR "/packaged", .headless = false};
}

bool IsLauncherShown() {
    const auto& root = Vantoro::Init();
    return root.IsReady() && scenes::ActiveName() == "Launcher" && root.UIRoot->GetTargetPanelIsOpen<LauncherUI>();
}

/// Runs `start` on a new engine, then frames until `shown` and until the window has put a frame on the screen after
/// that; all of it timed. A screenshot would be drawn apart from the window, so none is taken.
void TimeStarts(benchmark::State& state, void (*start)(), bool (*shown)()) {
    for (auto _ : state) {
        state.PauseTiming();
        const FreshFolder folder;
        std::optional<Engine> engine;
        const auto deadline = std::chrono::steady_clock::now() + LONGEST_START;
        state.ResumeTiming();

        engine.emplace(InAWindow(folder));
        start();
        std::optional<int> shownBy;  // frames on the screen when `shown` first held
        while (!shownBy || screen::FramesShown() == *shownBy) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the first screen does not come");
            engine->Frame(FRAME_SECONDS);
            if (!shownBy && shown()) shownBy = screen::FramesShown();
        }

        state.PauseTiming();
        engine.reset();
        Singletons::Reset();
        state.ResumeTiming();
    }
}

void Client(benchmark::State& state) {
    TimeStarts(state, StartClient, IsLauncherShown);
}

void EmptyWindow(benchmark::State& state) {
    TimeStarts(state, [] {}, [] { return true; });
}

const Figure figure{"start.first_frame_ratio", {"client to its launcher", Client}, {"empty window", EmptyWindow}};

}  // namespace
}  // namespace bench
}  // namespace vantoro
