#pragma once

#include "framework/core/ecs/system.h"

namespace vantoro {

class CharacterController;
struct CharacterMoveCom;

/// Walks and turns the own avatar on each frame along the direction that `PlayerMoveController` worked out, through
/// its character controller, so walls and furniture stop it. A seated avatar is left alone. Owned by the world of a
/// space; main thread.
class PlayerMoveBehavior final : public BaseBehavior {
public:
    bool IsCareEntity(const IEntity& entity) const override;
    void Update(const EntitySet& entities) override;

    static void SetPlayerMove(CharacterController& controller, const CharacterMoveCom& moveCom);
    /// Swings the heading towards the direction, faster the longer the frame; with no direction it keeps it.
    static void SetPlayerRotate(const CharacterMoveCom& moveCom, SceneObject& transform);
};

}  // namespace vantoro
