/*
 * Turns the position of the entity that carries both CharacterMoveCom and PlayerComponent into a
 * camera pose. Update first chooses between the fixed stage spot and following the avatar; when
 * following, the current town id picks the x range that clamps the result. No state is kept
 * between frames, so the pose depends on the present data alone.
 */
#include "world/systems/game_camera_behavior.h"

#include "engine/render/camera.h"
#include "framework/core/app_const.h"
#include "framework/core/log/vanto_log.h"
#include "session/launch/game_space_info.h"
#include "world/components/avatar_markers.h"
#include "world/components/character_move_com.h"
#include "world/components/player_room_com.h"

namespace vantoro {
namespace {

/// Where an anchor on the coffee shop's stage sees the stage from.
const Vec3 STAGE_VIEW{10.46f, 13.08f, 4.8264f};

}  // namespace

// An empty id equals none of the three towns, so it ends without limits, just as an unlisted id
// does.
std::optional<GameCameraBehavior::XLimits> GameCameraBehavior::LimitsOf(const std::optional<std::string>& townId) {
    if (townId == GameSpaceInfo::HOME_TOWN) return XLimits{3.83f, 11.15f};
    if (townId == GameSpaceInfo::COFFEE_SHOP_TOWN) return XLimits{3.53f, 36.54f};
    if (townId == GameSpaceInfo::TENT_TOWN) return XLimits{3.93f, 8};
    return std::nullopt;
}

bool GameCameraBehavior::IsAnchorNationalRoomInCoffeeShop(const IEntity* entity) {
    if (!entity || !GameSpaceInfo::Instance().IsCoffeeShopSence()) return false;
    const auto* room = entity->GetComponent<PlayerRoomCom>();
    return room && std::ranges::any_of(room->NationalAnchorMemberPool,
                                       [&](const auto& anchor) { return anchor.Uid == entity->NetID(); });
}

bool GameCameraBehavior::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<CharacterMoveCom>() && entity.HasComponent<PlayerComponent>();
}

void GameCameraBehavior::Update(const EntitySet& entities) {
    for (auto& entity : entities) {
        auto* camera = Camera::Main();
        // Ends the whole pass, not just the turn of this entity, as there is nothing to place
        // without a camera.
        if (!camera) return VantoLog::error("Main Camera Is Nell!");
        auto& view = camera->Object();
        view.SetLocalRotation(FromEuler({CAMERA_PITCH, 0, 0}));
        if (IsAnchorNationalRoomInCoffeeShop(&entity)) {
            view.SetPosition(STAGE_VIEW);
            continue;
        }
        const Vec3 target = entity.GetSceneObject().Position();
        Vec3 at(target.x, target.y + AppConst::cameraToTargetHeight, target.z - AppConst::cameraToTargetDistance);
        if (const auto limits = LimitsOf(GameSpaceInfo::Instance().CurrentTownId)) {
            // In a home, an avatar at x 2 puts the camera at 3.83 and one at x 12 puts it at
            // 11.15, while x 7 is kept. Height and depth are not limited.
            at.x = std::clamp(at.x, limits->min, limits->max);
        }
        view.SetPosition(at);
    }
}

}  // namespace vantoro
