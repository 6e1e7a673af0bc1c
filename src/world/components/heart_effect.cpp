/*
 * Copies the tuning panel's values into the heart's particle system whenever the component is
 * enabled.
 */
#include "world/components/heart_effect.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "world/screens/change_effect_panel.h"

namespace vantoro {

void HeartEffect::Configure(const Fields& fields) {
    effect = fields["effect"].Get<ParticleSystem>();
}

void HeartEffect::OnEnable() {
    if (!effect) effect = Object().GetComponent<ParticleSystem>();
    if (!effect) return;
    effect->minLifetime = ChangeEffectPanel::MinLifeTime;
    effect->maxLifetime = ChangeEffectPanel::MaxLifeTime;
    // Only the direction of the velocity survives: (0, 3, 4) has length 5 and becomes (0, 0.6,
    // 0.8) times Speed. A zero velocity has no direction and would divide by zero, so it becomes
    // UP.
    const float length = glm::length(effect->velocity);
    effect->velocity = (length > 0 ? effect->velocity / length : UP) * ChangeEffectPanel::Speed;
    effect->minSize = ChangeEffectPanel::MinSize;
    effect->maxSize = ChangeEffectPanel::MaxSize;
    effect->rate = static_cast<float>(ChangeEffectPanel::RateOverTime);
}

}  // namespace vantoro
