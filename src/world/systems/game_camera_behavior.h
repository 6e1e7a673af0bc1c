#pragma once

#include <optional>
#include <string>

#include "framework/core/ecs/system.h"

namespace vantoro {

/// Places the main camera on each frame behind and above the own avatar, looking down along +z, without smoothing.
/// In a home, a coffee shop and a tent its x stays within the room, so that no bare floor edge shows. An anchor on the
/// coffee shop's stage sees the stage from a fixed spot instead. Runs after the avatars have moved. Owned by the world
/// of a space; main thread.
class GameCameraBehavior final : public BaseBehavior {
public:
    /// Degrees of downward tilt: with the default offsets the view passes through the avatar's feet.
    static constexpr float CAMERA_PITCH = 47.291f;

    struct XLimits {
        float min;
        float max;
    };
    /// None in a square, where the camera goes where the avatar goes.
    static std::optional<XLimits> LimitsOf(const std::optional<std::string>& townId);

    /// The user is one of the anchors on the stage of the coffee shop that is shown.
    static bool IsAnchorNationalRoomInCoffeeShop(const IEntity* entity);

    bool IsCareEntity(const IEntity& entity) const override;
    void Update(const EntitySet& entities) override;
};

}  // namespace vantoro
