/*
 * Hangs one heart effect over an avatar, reuses it on later calls and gives it up on reset.
 */
#include "world/components/appear_heart_com.h"

#include "framework/resources/template_load.h"

namespace vantoro {

namespace {

constexpr int HEART_STAY_MINUTES = 5;
const Vec3 HEART_OFFSET{0, 1.2f, 0};
/// The effect is made to rise along its own z.
const Vec3 HEART_TILT{-90, 0, 0};

}  // namespace

void AppearHeartCom::EffectShow(SceneObject& parent) {
    if (_rotateHeartEffect) {
        _rotateHeartEffect->SetActive(true);
        return;
    }
    auto* heart = TemplateLoad::Instance().Loads(HEART_EFFECT_PATH, HEART_STAY_MINUTES);
    // A failed load leaves the reference empty, so the next call tries again.
    if (!heart) return;
    _rotateHeartEffect = heart;
    heart->SetParent(&parent);
    // Set after the parent, because the pose is local to it: 1.2 above its origin.
    heart->SetLocalPose(HEART_OFFSET, FromEuler(HEART_TILT), Vec3(1));
    heart->SetActive(true);
}

void AppearHeartCom::Reset() {
    if (_rotateHeartEffect) TemplateLoad::Instance().UnLoad(_rotateHeartEffect.Get(), true);
    _rotateHeartEffect = nullptr;
}

}  // namespace vantoro
