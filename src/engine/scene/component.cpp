/*
 * Folds awake, enabled and object activity into one live flag and turns its changes into hooks.
 * Enabling, waking and retiring all go through Refresh. Destroy only marks and queues the
 * component; the Scene retires it later.
 */
#include "engine/scene/component.h"

#include "engine/core/console.h"
#include "engine/scene/internal/scene.h"

namespace vantoro {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    if (IsDying()) return;
    BeginDying();
    Engine::Use<Scene>().DestroyLater(*this);
}

void Component::Wake() {
    console::Guard("Awake", [this] { Awake(); });
    _awake = true;
    Refresh();
}

void Component::Refresh() {
    const bool live = _awake && _enabled && _object->IsActiveInHierarchy();
    // Stored before the hook runs, so a hook that disables its own component comes back in here
    // with the right old state.
    if (std::exchange(_live, live) == live) return;
    console::Guard(live ? "OnEnable" : "OnDisable", [&] { live ? OnEnable() : OnDisable(); });
    if (live) OnLive();
}

void Component::Retire() {
    // With the flag cleared first, Refresh sends an outstanding OnDisable before OnDestroy, and a
    // second call does nothing.
    if (!std::exchange(_awake, false)) return;
    Refresh();
    console::Guard("OnDestroy", [this] { OnDestroy(); });
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const auto handle = vantoro::StartRoutine(this, std::move(routine));
    _routines.push_back(handle);
    return handle;
}

void Behaviour::StopAllRoutines() {
    for (auto& routine : std::exchange(_routines, {})) routine.Stop();
}

void Behaviour::Wake() {
    // Registering assigns the order number that OnLive hands on through StartLater, so it comes
    // first.
    Engine::Use<Scene>().Register(*this);
    Component::Wake();
}

void Behaviour::OnLive() {
    if (!_started) Engine::Use<Scene>().StartLater(*this);
}

}  // namespace vantoro
