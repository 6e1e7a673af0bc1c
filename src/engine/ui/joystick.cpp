/*
 * Turns touches into stick signals. Follow remembers where a finger went down, waits for a long
 * enough drag, then raises moveStarted once and moved from there on. Release is the shared way out
 * for a lifted finger, deactivation and disabling, and raises moveEnded only if a move had
 * started.
 */
#include "engine/ui/joystick.h"

#include "engine/io/built_in.h"
#include "engine/scene/fields.h"
#include "engine/ui/internal/pointer.h"
#include "engine/ui/screen.h"

namespace vantoro::ui {

void Joystick::Configure(const Fields& fields) {
    if (!fields["rest"].List().empty()) restPosition = fields["rest"].Or(Vec2(0));
}

void Joystick::Awake() {
    _view = Item(&builtin::Load<Template>("ui/Kit/Joystick.qml")->Instantiate(&Object()));
    _knob = _view.Find("knob");
    Hide();
    Engine::Use<Pointer>().touched.Add(this, &Joystick::Follow);
}

void Joystick::OnDestroy() {
    _view.Object().Destroy();
}

void Joystick::Hide() {
    _view.Set("resting", true);
    _view.SetActive(restPosition.has_value());
    if (!restPosition) return;
    _view.SetScreenPosition(*restPosition * screen::PixelsPerUnit());
    _knob.SetAnchoredPosition(Vec2(0));
}

void Joystick::SetActivated(bool activated) {
    _activated = activated;
    if (!activated) Release();
}

void Joystick::Follow(const Touch& touch) {
    if (touch.phase == Touch::Phase::Ended) return Release();
    if (touch.phase == Touch::Phase::Began && !touch.beganOnUi && _activated && IsActiveAndEnabled()) {
        _origin = touch.position;
    }
    if (!_origin) return;

    const Vec2 pull = (touch.position - *_origin) / screen::PixelsPerUnit();
    if (!_moving) {
        if (glm::length(pull) < DRAG_THRESHOLD) return;
        _moving = true;
        _view.SetScreenPosition(*_origin);
        _view.Set("resting", false);
        _view.SetActive(true);
        moveStarted();
    }
    const auto reach = _view.Get<float>("reach");
    // Within reach the pull scales linearly; beyond it the length stays 1. With a reach of 100, a
    // pull of (50, 0) gives 0.5 and one of (300, 0) gives 1.
    const Vec2 axes = pull / std::max(reach, glm::length(pull));
    _knob.SetAnchoredPosition(axes * reach);
    // A moveStarted handler may have ended the move by deactivating the stick.
    if (_moving) moved(axes);
}

void Joystick::Release() {
    _origin.reset();
    Hide();
    // The flag is cleared before the signal, so a handler that calls back into Release raises no
    // second moveEnded.
    if (std::exchange(_moving, false)) moveEnded();
}

}  // namespace vantoro::ui
