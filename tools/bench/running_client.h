#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>

#include "app/client.h"
#include "engine/core/engine.h"
#include "framework/core/singleton.h"
#include "framework/core/vantoro.h"

namespace vantoro::bench {

/// The whole client without a display, started up, for as long as this exists.
class RunningClient {
public:
    RunningClient() {
        StartClient();
        RunUntil([] { return Vantoro::Init().IsReady(); });
    }
    ~RunningClient() {
        _engine.reset();
        Singletons::Reset();
    }

    /// Runs frames in which no game time passes. Throws when it has waited in vain.
    void RunUntil(const auto& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the client does not get on");
            _engine->Frame(0);
        } while (!done());
    }

private:
    std::optional<Engine> _engine{EngineOptions{.dataFolder = VANTORO_BUILD_DIR "/bench-data",
                                                .packagedFolder = VANTORO_BUILD_DIR "/packaged",
                                                .headless = true}};
};

}  // namespace vantoro::bench
