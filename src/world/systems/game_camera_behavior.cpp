#include "world/systems/game_camera_behavior.h"

#include "engine/render/camera.h"
#include "framework/core/app_const.h"
#include "framework/core/log/vanto_log.h"
#include "session/launch/game_space_info.h"
#include "world/components/avatar_markers.h"
#include "world/components/character_move_com.h"

namespace vantoro {

std::optional<GameCameraBehavior::XLimits> GameCameraBehavior::LimitsOf(const std::optional<std::string>& townId) {
    if (townId == GameSpaceInfo::HOME_TOWN) return XLimits{3.83f, 11.15f};
    if (townId == GameSpaceInfo::COFFEE_SHOP_TOWN) return XLimits{3.53f, 36.54f};
    if (townId == GameSpaceInfo::TENT_TOWN) return XLimits{3.93f, 8};
    return std::nullopt;
}

bool GameCameraBehavior::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<CharacterMoveCom>() && entity.HasComponent<PlayerComponent>();
}

void GameCameraBehavior::Update(const EntitySet& entities) {
    for (auto& entity : entities) {
        auto* camera = Camera::Main();
        if (!camera) return VantoLog::error("Main Camera Is Nell!");
        const Vec3 target = entity.GetSceneObject().Position();
        Vec3 at(target.x, target.y + AppConst::cameraToTargetHeight, target.z - AppConst::cameraToTargetDistance);
        if (const auto limits = LimitsOf(GameSpaceInfo::Instance().CurrentTownId)) {
            at.x = std::clamp(at.x, limits->min, limits->max);
        }
        auto& view = camera->Object();
        view.SetPosition(at);
        view.SetLocalRotation(FromEuler({CAMERA_PITCH, 0, 0}));
    }
}

}  // namespace vantoro
