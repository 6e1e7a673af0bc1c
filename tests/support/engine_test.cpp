#include "support/engine_test.h"

#include <cmath>
#include <thread>

#include "engine/core/random.h"
#include "engine/ui/screen.h"
#include "support/folders.h"
#include "support/private_display.h"

namespace vantoro {

EngineTest::EngineTest(Mode mode) {
    if (mode == Mode::Window) OpenPrivateDisplay();
    options = {.dataFolder = folder / "data",
               .packagedFolder = BuildFolder() / "packaged",
               .headless = mode == Mode::Headless};
    engine.emplace(options);
    random::Seed(1);
}

void EngineTest::Frames(int count) {
    while (count-- > 0) engine->Frame(FRAME_SECONDS);
}

void EngineTest::Advance(float seconds) {
    Frames(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

bool EngineTest::WaitFor(const std::function<bool()>& done) {
    // On a machine busy with other work the frames come slowly, and what a test waits for, a space that loads one
    // bundle a frame or a sheet that rises, comes as late; the limit grows with them, so that only a fault fails.
    using Clock = std::chrono::steady_clock;
    constexpr auto PATIENCE = std::chrono::seconds(20), CAP = std::chrono::seconds(150);
    constexpr int PATIENT_FRAMES = 1200;
    const auto start = Clock::now();
    for (int frames = 0; !done(); ++frames) {
        const auto waited = Clock::now() - start;
        if ((waited > PATIENCE && frames > PATIENT_FRAMES) || waited > CAP) return false;
        engine->Frame(0);
        std::this_thread::yield();
    }
    return true;
}

bool EngineTest::AdvanceUntil(const std::function<bool()>& done) {
    return WaitFor([&] { return done() || (Advance(0.05f), false); });
}

std::filesystem::path EngineTest::Screenshot(const std::string& name) {
    const std::filesystem::path file = BuildFolder() / "screenshots" / (name + ".png");
    screen::SaveScreenshot(file);
    return file;
}

}  // namespace vantoro
