/*
 * Keeps an avatar's current and previous animation state and picks the pose for a seat.
 */
#include "world/components/character_ani_com.h"

namespace vantoro {

namespace {

InteractionAnim SeatedAnim(InteractionStyle style) {
    switch (style) {
        case InteractionStyle::Home_Bed:
        case InteractionStyle::Square_Hammock:
            return InteractionAnim::LieDown;
        case InteractionStyle::Square_Swing:
        case InteractionStyle::Square02_Swing:
            return InteractionAnim::Sitting_Waggle;
        case InteractionStyle::Square_DeckChair:
        case InteractionStyle::Square02_DeckChair:
            return InteractionAnim::Skirt;
        default:
            return InteractionAnim::Sit;
    }
}

}  // namespace

void CharacterAniCom::SetAniState(CharacterAnimEnum state) {
    // Without this check a repeated state would overwrite LastAniState with itself.
    if (state == aniState) return;
    LastAniState = aniState;
    aniState = state;
}

void CharacterAniCom::ChangeInteractionAnim(InteractionStyle style) {
    IsIdle = false;
    SetAniState(CharacterAnimEnum::sit);
    // Written directly, so that standing up reads as a change from sit to idle whatever came
    // before. Sitting down from walk, in contrast, leaves walk in LastAniState.
    if (style == InteractionStyle::None) {
        aniState = CharacterAnimEnum::idle;
        LastAniState = CharacterAnimEnum::sit;
        CurInteractionAnim = InteractionAnim::None;
        return;
    }
    CurInteractionAnim = SeatedAnim(style);
}

}  // namespace vantoro
