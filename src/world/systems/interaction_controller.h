#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/joystick.h"
#include "framework/core/ecs/system.h"
#include "framework/core/release_handle.h"

namespace vantoro {

struct PlayerSeatEvent;

/// Seats the own avatar on the seat that the user chose, once the server has agreed, and stands it up again when the
/// user moves the joystick and says yes. Works from events alone. Owned by the world of a space; main thread.
class InteractionController final : public BaseController {
public:
    bool IsCareEntity(const IEntity& /*entity*/) const override { return false; }
    void Start() override;
    void Destroy() override;

    void PlayerSeat(const PlayerSeatEvent& playerSeatEvent);
    /// A move of the joystick while seated: asks whether to stand up.
    void SeatJoystickMove();
    void PlayerStand();

private:
    void ListenToJoystick();
    void StopListeningToJoystick();

    std::vector<UnSubscribe> _unSubscribesList;
    Ref<ui::Joystick> _joystick;
    std::optional<ListenerId> _joystickMove;
};

}  // namespace vantoro
