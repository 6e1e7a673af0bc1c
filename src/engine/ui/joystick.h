#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/item.h"
#include "engine/ui/touch.h"

namespace vantoro::ui {

/// The on-screen stick. It appears under a finger that drags anywhere off the UI, and lets taps through to the world.
/// Put it on any object of a scene. Code may raise its signals too.
///
///     joystick.moved.Add(this, [this](Vec2 axes) { _axes = axes; });
class Joystick final : public Behaviour {
public:
    /// While it is not activated it ignores fingers; deactivating it ends a move.
    bool IsActivated() const { return _activated; }
    void SetActivated(bool activated);
    /// Hides it until the next touch.
    void Hide() { _view.SetActive(false); }

    Signal<> moveStarted;
    /// On every frame of a move, before the fixed steps: the stick's direction, y up, of length 1 at most.
    Signal<Vec2> moved;
    Signal<> moveEnded;

private:
    void Awake() override;
    void OnDisable() override { Release(); }
    void OnDestroy() override;

    void Follow(const Touch& touch);
    void Release();

    Item _view;
    Item _knob;
    std::optional<Vec2> _origin;
    bool _moving = false;
    bool _activated = true;
};

}  // namespace vantoro::ui
