#pragma once

#include "framework/core/ecs/system.h"

namespace vantoro {

struct CharacterAniCom;
struct CharacterMoveCom;

/// Walks the avatars of others through their queued poses, one pose each frame at walking speed, and stands them idle
/// a moment after they run out of poses once their state says they stopped. A seated avatar is left to its seat.
/// Owned by the world of a space; main thread.
class CharacterMoveBehavior final : public BaseBehavior {
public:
    /// After the last pose, before the idle animation.
    static constexpr float _compensateTargetTimer = 0.1f;

    bool IsCareEntity(const IEntity& entity) const override;
    void Update(const EntitySet& entities) override;

    /// A step of `distance` towards `target`, which it does not pass.
    static Vec3 GetPlayerMovePos(Vec3 current, Vec3 target, float distance);

private:
    static void PlayerRotate(SceneObject& body, CharacterMoveCom& move);
    static void PlayerPosCompensate(CharacterMoveCom& move, CharacterAniCom& ani);
    static void PlayerMove(SceneObject& body, CharacterMoveCom& move, const CharacterAniCom& ani);
};

}  // namespace vantoro
