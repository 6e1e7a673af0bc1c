#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/engine.h"
#include "support/log_recorder.h"
#include "support/temp_folder.h"
#include "support/user.h"

namespace vantoro {

using namespace testing;

/// A running engine on the manual clock, with a temporary data folder.
class EngineTest : public Test {
protected:
    static constexpr float FRAME_SECONDS = 1.0f / 60;
    enum class Mode { Headless, Window };

    explicit EngineTest(Mode mode = Mode::Headless);

    void Frames(int count = 1);
    /// Runs that much game time.
    void Advance(float seconds);
    /// For work on other threads or sockets: runs frames in which no game time passes until `done` holds. False once
    /// 20 s of real time and 1,200 frames of the engine have passed, the two together; or after 150 s whatever the
    /// frames; or, under ctest, 20 s before the test's timeout.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& done);
    /// The same, for what needs game time as well: each check that finds `done` false runs 0.05 s of it, three frames,
    /// and a fourth in which none passes.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& done);
    /// Writes screenshots/<name>.png in the build folder and returns its path.
    std::filesystem::path Screenshot(const std::string& name);

    LogRecorder log;
    TempFolder folder;
    EngineOptions options;
    /// Reset it to quit early; emplace it to launch again.
    std::optional<Engine> engine;
    User user{[this] { Frames(); }};
};

}  // namespace vantoro
