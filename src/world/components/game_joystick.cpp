/*
 * Finds and caches the scene's joystick holder, and sees to it on Awake that the holder has a
 * joystick.
 */
#include "world/components/game_joystick.h"

namespace vantoro {

GameJoystick* GameJoystick::Init() {
    // A dying holder can still be referenced, so it is replaced as well.
    if (!_gameJoystick || _gameJoystick->IsDying()) _gameJoystick = SceneObject::FindInScene<GameJoystick>();
    return _gameJoystick.Get();
}

void GameJoystick::SetJoystickActivated(bool isActivated) {
    if (Joystick && Joystick->IsActivated() != isActivated) Joystick->SetActivated(isActivated);
}

void GameJoystick::Awake() {
    auto* joystick = Object().GetComponent<ui::Joystick>();
    Joystick = joystick ? joystick : &Object().AddComponent<ui::Joystick>();
}

}  // namespace vantoro
