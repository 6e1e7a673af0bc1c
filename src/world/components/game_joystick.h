#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/joystick.h"

namespace vantoro {

/// Holds the on-screen joystick of a world scene, through which the own avatar is walked. Each world scene has one
/// object with it; the joystick is added to that object unless it carries one already. Main thread.
///
///     if (auto* holder = GameJoystick::Init()) holder->Joystick->moveEnded.Add(this, &Walker::Stop);
class GameJoystick final : public Behaviour {
public:
    /// The scene's holder, looked up again once the one found last has gone with its scene. Null in a scene without
    /// one.
    static GameJoystick* Init();

    /// Freezes or frees the joystick; the same state changes nothing.
    void SetJoystickActivated(bool isActivated);

    Ref<ui::Joystick> Joystick;

private:
    void Awake() override;

    static inline Ref<GameJoystick> _gameJoystick;
};

}  // namespace vantoro
