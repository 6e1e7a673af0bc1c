#include <cstdlib>

#include "bench/figure.h"
#include "bench/resident.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/ui/internal/display.h"
#include "sandbox/log.h"

int main(int argc, char** argv) {
    // A window asks to be drawn through a request that Qt holds back for 5 ms by default. Frames that run back to back
    // would mostly go undrawn; the program's own loop waits between frames, in which the request comes.
    setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 0);
    // The residents' comings and goings go to the log with the client's own lines, so that what is printed is figures.
    vantoro::sandbox::LogOutput() = stderr;
    if (const auto probed = vantoro::bench::Probe::RunIfAsked(argc, argv)) return *probed;
    // Qt takes its platform once a process, from the first engine. Had a figure without a display come first, every
    // drawn figure after it would draw nothing, and so would the probes, which inherit the settings it made.
    if (getenv("DISPLAY")) {
        vantoro::Engine drawn(vantoro::EngineOptions{.dataFolder = VANTORO_BUILD_DIR "/bench-data",
                                                     .packagedFolder = VANTORO_BUILD_DIR "/packaged"});
        vantoro::Engine::Use<vantoro::Display>();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    try {
        return vantoro::bench::Figure::RunAll() ? 0 : 1;
    } catch (const std::exception& failure) {
        vantoro::console::Error(failure.what());
        return 1;
    }
}
