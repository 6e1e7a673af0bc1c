#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/callback.h"

namespace vantoro {

struct EngineOptions {
    /// The user's private folder; made when missing.
    std::filesystem::path dataFolder;
    /// The read-only files that ship with the program.
    std::filesystem::path packagedFolder;
    /// Without a display: the UI is laid out and takes input, and only its 2-D part can be drawn.
    bool headless = false;
};

/// A part of the engine with state of its own. It is made on first use, and its hooks are steps of the frame.
class Service : public Lifetime {
public:
    virtual ~Service() = default;
    virtual void ReadInput() {}
    virtual void FinishWork() {}
    /// After the behaviours' `FixedUpdate`.
    virtual void FixedStep() {}
    /// After the behaviours' `Update`.
    virtual void Animate() {}
    /// After the behaviours' `LateUpdate`.
    virtual void EndFrame() {}
    virtual void Draw() {}
};

/// Owns the scene and the services and runs the frames. One exists at a time, on the main thread.
///
///     Engine engine({.dataFolder = data, .packagedFolder = packaged});
///     scenes::Load("Launcher");
///     screen::RunUntilClosed();  // or, in a test: engine.Frame(1.0f / 60);
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    /// Gives the quit notice, destroys every object, then the services, the last made first.
    ~Engine();

    static Engine& Current();
    static const EngineOptions& Options() { return Current()._options; }

    template <std::derived_from<Service> S>
    static S& Use() {
        static Ref<S> instance;
        if (!instance) {
            auto made = std::make_unique<S>();
            instance = made.get();
            Current()._services.push_back(std::move(made));
        }
        return *instance;
    }

    /// The name and version of what draws and lays out, for the developer console.
    static std::string Version();

    /// Runs `work` on the main thread early in the next frame. Any thread.
    static void Post(Action work);

    /// Input; finished work; fixed steps; update; routines and tweens; late update; end-of-frame routines;
    /// destruction; a scene switch; drawing.
    void Frame(float seconds);

    /// The app goes to the background or comes back. Behaviours hear of each change.
    void SetPaused(bool paused);
    /// Ends `screen::RunUntilClosed` after this frame.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

private:
    void RunServices(void (Service::*step)());
    void RunPostedWork();
    void RunFixedSteps(float seconds);

    EngineOptions _options;
    std::vector<std::unique_ptr<Service>> _services;
    std::mutex _postedLock;
    std::vector<Action> _posted;
    /// Empty, for the next frame's posted work to be swapped into. Main thread.
    std::vector<Action> _spare;
    double _unsteppedSeconds = 0;
    int _targetFrameRate = 30;
    bool _paused = false;
    bool _quitRequested = false;
};

}  // namespace vantoro
