/*
 * Translates the animation state held in CharacterAniCom into calls on the animator found below
 * the avatar's body. Idle and walking are steered through the IsWalk flag and a speed parameter,
 * whereas seated poses are started by state name. The same state is applied again on each update,
 * so a body that was replaced picks up its pose without being told.
 */
#include "world/systems/people_animation_behavior.h"

#include "engine/anim/animator.h"
#include "framework/core/app_const.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_model_com.h"

namespace vantoro {
namespace {

/// The animator's state of each seated pose.
const char* StateOf(InteractionAnim anim) {
    switch (anim) {
        case InteractionAnim::Sit:
            return "Sit";
        case InteractionAnim::LieDown:
            return "LieDown";
        case InteractionAnim::Sitting_Waggle:
            return "Sitting_Waggle";
        case InteractionAnim::Skirt:
            return "Skirt";
        case InteractionAnim::Warrior:
            return "Warrior";
        case InteractionAnim::None:
            break;
    }
    // Reached for None; the caller then starts no pose.
    return nullptr;
}

void SetSpeed(Animator& animator, const char* parameter, float speed) {
    // Writes the parameter just when it differs, as this runs for each avatar on each frame. Exact
    // comparison is enough, since the value is a constant that was stored here before.
    if (animator.GetFloat(parameter) != speed) animator.SetFloat(parameter, speed);
}

}  // namespace

bool PeopleAnimationBehavior::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<CharacterAniCom>() && entity.HasComponent<CharacterModelCom>();
}

void PeopleAnimationBehavior::Update(const EntitySet& entities) {
    for (const auto& entity : entities) SetAniState(entity);
}

void PeopleAnimationBehavior::SetAniState(const IEntity& avatar) {
    const auto& body = avatar.GetComponent<CharacterModelCom>()->body;
    if (!body || body->IsDying()) return;
    auto* animator = body->GetComponentInChildren<Animator>();
    if (!animator) return;
    const auto& ani = *avatar.GetComponent<CharacterAniCom>();
    // A pose started by name is also left by name. This stands before the switch, so that a change
    // from one seated pose to another still ends with the new pose.
    if (ani.LastAniState == CharacterAnimEnum::sit) animator->Play("Idle");
    switch (ani.AniState()) {
        case CharacterAnimEnum::sit:
            if (const auto* state = StateOf(ani.CurInteractionAnim)) animator->Play(state);
            break;
        case CharacterAnimEnum::run:
            animator->SetBool("IsWalk", true);
            SetSpeed(*animator, "WalkSpeed", AppConst::AniWalkSpeed);
            break;
        case CharacterAnimEnum::idle:
            animator->SetBool("IsWalk", false);
            SetSpeed(*animator, "IdleSpeed", AppConst::AniIdleSpeed);
            break;
    }
}

}  // namespace vantoro
