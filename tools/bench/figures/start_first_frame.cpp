// From an engine's start to its first picture on the screen of a real window: the client's, a first launch on a fresh
// data folder up to the launcher screen over its scene, against an empty Qt Quick 3D window: Qt's own 3-D view with its
// defaults and a camera, filling the engine's window, with nothing in its scene. One iteration is one start.

#include <QQmlComponent>
#include <QQuickItem>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/client.h"
#include "bench/figure.h"
#include "bench/fresh_folder.h"
#include "engine/core/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/internal/display.h"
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
constexpr auto EMPTY_VIEW = R"(import QtQuick
import QtQuick3D
View3D { anchors.fill: parent; camera: lens; PerspectiveCamera { id: lens } })";

/// What a start made beside the engine, given back before the engine goes.
using Made = std::unique_ptr<QQuickItem>;

EngineOptions InAWindow(const FreshFolder& folder) {
    return {.dataFolder = folder.path / "data", .packagedFolder = VANTORO_BUILD_DIR "/packaged", .headless = false};
}

bool IsLauncherShown() {
    const auto& root = Vantoro::Init();
    return root.IsReady() && scenes::ActiveName() == "Launcher" && root.UIRoot->GetTargetPanelIsOpen<LauncherUI>();
}

/// Runs `start` on a new engine, then frames until `shown` and until the window has put a frame on the screen after
/// that; all of it timed. A screenshot would be drawn apart from the window, so none is taken.
void TimeStarts(benchmark::State& state, Made (*start)(), bool (*shown)()) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<FreshFolder> folder(std::in_place);
        std::optional<Engine> engine;
        const auto deadline = std::chrono::steady_clock::now() + LONGEST_START;
        state.ResumeTiming();

        engine.emplace(InAWindow(*folder));
        Made made = start();
        std::optional<int> shownBy;  // frames on the screen when `shown` first held
        if (shown()) shownBy = screen::FramesShown();
        while (!shownBy || screen::FramesShown() == *shownBy) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the first screen does not come");
            engine->Frame(FRAME_SECONDS);
            if (!shownBy && shown()) shownBy = screen::FramesShown();
        }

        state.PauseTiming();
        made.reset();
        engine.reset();
        Singletons::Reset();
        folder.reset();
        state.ResumeTiming();
    }
}

Made OpenEmptyView() {
    auto& display = Engine::Use<Display>();
    QQmlComponent component(&display.Qml());
    component.setData(EMPTY_VIEW, QUrl());
    Made view(qobject_cast<QQuickItem*>(component.create()));
    if (!view) throw std::runtime_error(component.errorString().toStdString());
    view->setParentItem(&display.World());
    return view;
}

void Client(benchmark::State& state) {
    TimeStarts(
        state,
        [] {
            StartClient();
            return Made();
        },
        IsLauncherShown);
}

void EmptyView(benchmark::State& state) {
    TimeStarts(state, OpenEmptyView, [] { return true; });
}

const Figure figure{"start.first_frame_ratio", {"client to its launcher", Client}, {"empty 3-D window", EmptyView}};

}  // namespace
}  // namespace bench
}  // namespace vantoro
