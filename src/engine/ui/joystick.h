#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/item.h"
#include "engine/ui/touch.h"

namespace vantoro::ui {

/// The on-screen stick. It appears under a finger that drags anywhere off the UI, and lets taps through to the world.
/// Between moves it waits, dimmed, at its rest position, or is hidden without one. Put it on any object of a scene.
/// Code may raise its signals too.
///
///     joystick.moved.Add(this, [this](Vec2 axes) { _axes = axes; });
///     // or in a template: {"type": "Joystick", "rest": [260, 420]}
class Joystick final : public Behaviour {
public:
    /// While it is not activated it ignores fingers; deactivating it ends a move.
    bool IsActivated() const { return _activated; }
    void SetActivated(bool activated);
    /// Hides it, or sends it back to its rest position, until the next touch.
    void Hide();

    /// The centre of the waiting stick, in design units from the bottom left corner. Field: "rest".
    std::optional<Vec2> restPosition;

    Signal<> moveStarted;
    /// On every frame of a move, before the fixed steps: the stick's direction, y up, of length 1 at most.
    Signal<Vec2> moved;
    Signal<> moveEnded;

private:
    void Configure(const Fields& fields) override;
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
