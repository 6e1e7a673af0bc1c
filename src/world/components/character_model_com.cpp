/*
 * Resets an avatar's model, destroying the head and pooling the body.
 */
#include "world/components/character_model_com.h"

#include "engine/anim/animator.h"
#include "framework/resources/template_load.h"

namespace vantoro {

namespace {

// A set reference may still point to an object that is already being destroyed.
bool IsLive(const Ref<SceneObject>& object) {
    return object && !object->IsDying();
}

}  // namespace

void CharacterModelCom::Reset() {
    headID = NO_HEAD;
    bodyID = DEFAULT_BODY;
    if (IsLive(head)) head->Destroy();
    if (!IsLive(body)) return;
    if (auto* animator = body->GetComponentInChildren<Animator>()) {
        // Cleared before Idle plays, so the parked body does not walk again.
        animator->SetBool("IsWalk", false);
        animator->Play("Idle");
    }
    TemplateLoad::Instance().UnLoad(body.Get(), false);
}

}  // namespace vantoro
