/*
 * Loads the footprint emitter once, hangs it under the avatar and unloads it again on Reset.
 */
#include "world/components/foot_print_com.h"

#include "framework/resources/template_load.h"

namespace vantoro {
namespace {

constexpr int EFFECT_STAY_MINUTES = 5;
constexpr float EFFECT_SCALE = 0.7f;

}  // namespace

void FootPrintCom::StartPrint(SceneObject& parent) {
    LastEmitPoint = parent.Position();
    IsEmitPoint = true;
    // A repeated start only moves the last print point and turns printing on; the emitter is
    // reused.
    if (FootPrintEffect) return;
    auto* effect = TemplateLoad::Instance().Loads(FOOT_PRINT_EFFECT_PATH, EFFECT_STAY_MINUTES);
    // After a failed load FootPrintEffect stays null, so the next start tries again.
    if (!effect) return;
    effect->SetParent(&parent);
    effect->SetLocalPose(Vec3(0), NO_ROTATION, Vec3(EFFECT_SCALE));
    FootPrintEffect = effect->GetComponentInChildren<ParticleSystem>();
}

void FootPrintCom::Reset() {
    ExitCoroutine.reset();
    LastEmitPoint = Vec3(0);
    if (FootPrintEffect) TemplateLoad::Instance().UnLoad(&FootPrintEffect->Object(), true);
    FootPrintEffect = nullptr;
}

}  // namespace vantoro
