/*
 * Sets up the one engine, drives its frames and tears everything down. A frame advances the clocks
 * first, then runs service steps, posted work, fixed steps and behaviour updates in a set order,
 * and leaves destruction and scene switches until the updates are over. Work posted from other
 * threads waits in a locked queue for the next frame to collect it. An exception from a service
 * step or posted work is logged, and the frame goes on.
 */
#include "engine/core/engine.h"

#include <QtGlobal>
#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/internal/scheduler.h"
#include "engine/core/time.h"
#include "engine/scene/internal/engine_components.h"
#include "engine/scene/internal/scene.h"

namespace vantoro {
namespace {

/// A longer stall counts as this long, so that catching up on fixed steps cannot stall the next frame too.
constexpr float LONGEST_FRAME_SECONDS = 1.0f / 3;

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (current) throw std::logic_error("there is an engine already");
    std::filesystem::create_directories(_options.dataFolder);
    // Set before the first `Use`, which files each new service through `Current()`.
    current = this;
    Time::_now = Time::_real = Time::_delta = 0;
    Time::_frame = 0;
    RegisterEngineComponents();
    Use<Scene>();
    Use<Scheduler>();
}

Engine::~Engine() {
    auto& scene = Use<Scene>();
    scene.Notify("OnApplicationQuit", [](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    Use<Scheduler>().StopAll();
    scene.DestroyAll();
    // Once more, for routines started while the objects were being destroyed.
    Use<Scheduler>().StopAll();
    while (!_services.empty()) {
        // Moved out so that the service dies at the end of this pass, after `pop_back`: its
        // destructor never runs while the vector is being changed.
        const auto last = std::move(_services.back());
        _services.pop_back();
    }
    WallClock::Release();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("there is no engine");
    return *current;
}

std::string Engine::Version() {
    return std::string("Qt ") + qVersion();
}

void Engine::Post(Action work) {
    auto& engine = Current();
    const std::scoped_lock held(engine._postedLock);
    engine._posted.push_back(std::move(work));
}

void Engine::Frame(float seconds) {
    // Real time takes the whole stall, game time only the clamped part: a frame of 2 s adds 2 to
    // `_real` and 1/3 to `_now`.
    Time::_real += std::max(seconds, 0.0f);
    seconds = std::clamp(seconds, 0.0f, LONGEST_FRAME_SECONDS);
    Time::_now += seconds;
    Time::_delta = seconds;
    ++Time::_frame;
    WallClock::Advance(seconds);

    auto& scene = Use<Scene>();
    RunServices(&Service::ReadInput);
    RunServices(&Service::FinishWork);
    RunPostedWork();
    RunFixedSteps(seconds);
    scene.Run("Update", &Behaviour::Update);
    RunServices(&Service::Animate);
    scene.Run("LateUpdate", &Behaviour::LateUpdate);
    RunServices(&Service::EndFrame);
    scene.DestroyDying();
    scene.SwitchIfAsked();
    RunServices(&Service::Draw);
}

void Engine::SetPaused(bool paused) {
    // `exchange` yields the old state, so asking for the same state twice gives no second notice.
    if (std::exchange(_paused, paused) == paused) return;
    Use<Scene>().Notify("OnApplicationPause", [paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Engine::RunServices(void (Service::*step)()) {
    // By index: a step may be the first use of another service.
    for (std::size_t i = 0; i < _services.size(); ++i) console::Guard("the engine", [&] { (*_services[i].*step)(); });
}

void Engine::RunPostedWork() {
    // In the room of the last frame's, which is kept: a space that closes posts thousands of pieces of work.
    std::vector<Action> posted = std::move(_spare);
    {
        // Held for the swap alone, so that the work can call `Post` itself without deadlock; what
        // it posts runs in the next frame.
        const std::scoped_lock held(_postedLock);
        posted.swap(_posted);
    }
    for (const auto& work : posted) console::Guard("posted work", work);
    posted.clear();
    _spare = std::move(posted);
}

void Engine::RunFixedSteps(float seconds) {
    Time::_delta = Time::FIXED_STEP;
    // The remainder carries over to the next frame. Were the step 0.02 s, a frame of 0.05 s would
    // run two steps and keep about 0.01 s.
    for (_unsteppedSeconds += seconds; _unsteppedSeconds >= Time::FIXED_STEP; _unsteppedSeconds -= Time::FIXED_STEP) {
        Use<Scene>().Run("FixedUpdate", &Behaviour::FixedUpdate);
        RunServices(&Service::FixedStep);
    }
    Time::_delta = seconds;
}

}  // namespace vantoro
