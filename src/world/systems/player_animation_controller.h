#pragma once

#include "framework/core/events/world_events.h"
#include "framework/core/release_handle.h"
#include "world/systems/base_player_controller.h"

namespace vantoro {

namespace ui {
class Joystick;
}

/// Makes the own avatar walk while the joystick is dragged and stand idle when it is let go, and sends each of the
/// user's animation states to the server as a state block, those of the seats included. Owned by the world of a
/// space; main thread.
class PlayerAnimationController final : public BasePlayerController {
public:
    void Start() override;
    /// Stands the avatar idle, and says so, unless it is seated.
    void Destroy() override;

    /// A seated avatar keeps its pose. Anything else is requested, even the state it is in.
    void OnAnimationChange(CharacterAnimEnum state);

private:
    void PlayerUpdate(IEntity& player) override;

    void SendPlayerStatus(CharacterAnimEnum state);
    void SendPlayerStatus(const AnimStatusReqEvent& request);

    Ref<ui::Joystick> _joystick;
    UnSubscribe _animStatusReqEvent;
};

}  // namespace vantoro
