#pragma once

#include "framework/core/events/world_events.h"
#include "world/components/object_interaction_info.h"

namespace vantoro {

/// How a seated avatar is posed.
enum class InteractionAnim { None = 0, Sit = 1, LieDown = 2, Sitting_Waggle = 3, Skirt = 4, Warrior = 5 };

/// An avatar's animation state.
struct CharacterAniCom final : IComponent {
    /// Back to idle; the rest stays.
    void Reset() override { SetAniState(CharacterAnimEnum::idle); }

    CharacterAnimEnum AniState() const { return aniState; }
    /// A change keeps the state it replaces in `LastAniState`; the same state changes nothing.
    void SetAniState(CharacterAnimEnum state);
    /// Seats the avatar in the pose of a seat style; `None` stands it up, idle.
    void ChangeInteractionAnim(InteractionStyle style);

    CharacterAnimEnum aniState = CharacterAnimEnum::idle;
    CharacterAnimEnum LastAniState = CharacterAnimEnum::idle;
    InteractionAnim CurInteractionAnim = InteractionAnim::None;
    /// Of another user's avatar: an idle state came, and it turns idle once it has walked its last pose.
    bool IsIdle = false;
    /// Seconds since such an avatar stopped.
    float CompensateTimer = 0;
};

}  // namespace vantoro
