#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/core/random.h"
#include "engine/core/time.h"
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

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point PROCESS_START = Clock::now();

/// When a wait gives up at the latest: ctest passes the test's timeout, and a wait that fails should say so itself,
/// with time left to report, rather than be killed by ctest without a word.
Clock::time_point LastMomentToGiveUp() {
    constexpr auto CAP = std::chrono::seconds(150), TIME_TO_REPORT = std::chrono::seconds(20);
    const char* timeout = std::getenv("VANTORO_TEST_TIMEOUT");
    auto limit = Clock::now() + CAP;
    if (timeout != nullptr && std::atoi(timeout) > 0) {
        limit = std::min(limit, PROCESS_START + std::chrono::seconds(std::atoi(timeout)) - TIME_TO_REPORT);
    }
    return limit;
}

}  // namespace

bool EngineTest::WaitFor(const std::function<bool()>& done) {
    // On a machine busy with other work the frames come slowly, and what a test waits for, a space that loads one
    // bundle a frame or a sheet that rises, comes as late; the limit grows with them, so that only a fault fails.
    constexpr auto PATIENCE = std::chrono::seconds(20);
    constexpr std::uint64_t PATIENT_FRAMES = 1200;
    const auto start = Clock::now();
    const auto giveUp = LastMomentToGiveUp();
    const std::uint64_t firstFrame = Time::Frame();
    while (!done()) {
        const auto now = Clock::now();
        // `done` may run frames of its own, and a relaunched engine counts from 0 again.
        const std::uint64_t frames = Time::Frame() >= firstFrame ? Time::Frame() - firstFrame : Time::Frame();
        if ((now - start > PATIENCE && frames > PATIENT_FRAMES) || now > giveUp) return false;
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
