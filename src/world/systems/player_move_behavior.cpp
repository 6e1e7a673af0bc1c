/*
 * Applies the move direction in CharacterMoveCom to the avatar on each frame, first as a move
 * through its CharacterController and then as a turn of its heading.
 */
#include "world/systems/player_move_behavior.h"

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "framework/core/app_const.h"
#include "world/components/avatar_markers.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_move_com.h"

namespace vantoro {

bool PlayerMoveBehavior::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<CharacterMoveCom>() && entity.HasComponent<PlayerComponent>() &&
           !entity.HasComponent<ChairPosCom>();
}

void PlayerMoveBehavior::Update(const EntitySet& entities) {
    for (auto& entity : entities) {
        auto& avatar = entity.GetSceneObject();
        auto* controller = avatar.GetComponent<CharacterController>();
        if (!controller) return;
        const auto& move = *entity.GetComponent<CharacterMoveCom>();
        SetPlayerMove(*controller, move);
        SetPlayerRotate(move, avatar);
    }
}

void PlayerMoveBehavior::SetPlayerMove(CharacterController& controller, const CharacterMoveCom& moveCom) {
    // The direction's y carries the fall, so walking and falling share one speed.
    controller.Move(moveCom.moveDirection * static_cast<float>(AppConst::Speed) * Time::Delta());
}

void PlayerMoveBehavior::SetPlayerRotate(const CharacterMoveCom& moveCom, SceneObject& transform) {
    const Vec3 flat(moveCom.moveDirection.x, 0, moveCom.moveDirection.z);
    // A purely vertical direction has no heading, so a falling avatar keeps its own.
    if (flat == Vec3(0)) return;
    // With a forward of (0, 0, 1), a direction of (1, 0, 0) and a factor of 0.1 this gives (0.1,
    // 0, 1), a turn of about 6 degrees.
    const Vec3 facing = transform.Forward() + flat * Time::Delta() * static_cast<float>(AppConst::RotationSpeed);
    const Vec3 ground(facing.x, 0, facing.z);
    // An opposite direction can cancel the forward out, which leaves nothing to look along.
    if (Normalized(ground) == Vec3(0)) return;
    transform.SetRotation(LookRotation(ground));
}

}  // namespace vantoro
