#pragma once

#include "framework/core/ecs/system.h"

namespace vantoro {

struct PlayerGestureCom;

/// The heart over an avatar that runs loops, and the footprints of one that walks where they are left. Every frame,
/// for each avatar with a gesture record, a heart or footprints. Owned by the world of a space; main thread.
class CharacterBasicsStateBehavior final : public BaseBehavior {
public:
    bool IsCareEntity(const IEntity& entity) const override;
    void Update(const EntitySet& entities) override;

    void ShowRoteatEffect(IEntity& avatar);
    /// Brings the heart out, and says so, when the loops call for it; takes it away when they end.
    void EffectShow(const PlayerGestureCom& gesture, SceneObject& parent, IEntity& avatar);
    /// Takes the heart away, and says so, when the avatar has one.
    void EffectHide(IEntity& avatar);
    /// The reply is not looked at.
    void SendPlayerStatus(const IEntity& avatar, int kind, int key, int isOpen);
    void ShowPrintEffect(IEntity& avatar);
};

}  // namespace vantoro
