/*
 * Shows the interaction panel while the user's own avatar is inside a trigger volume: entering
 * hands it the kind and a position, leaving hides it. Colliders whose object lacks the tag
 * "Player" are ignored both ways.
 */
#include "world/components/player_interaction_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"

namespace vantoro {
namespace {

bool IsOwnAvatar(const Collider& other) {
    return other.Object().Tag() == "Player";
}

}  // namespace

void PlayerInteractionTrigger::Configure(const Fields& fields) {
    _interactionObj = static_cast<InteractionObj>(fields["_interactionObj"].Or(0));
    _isEnter = fields["_isEnter"].Or(false);
    _point = fields["_point"].Object();
}

void PlayerInteractionTrigger::OnTriggerEnter(Collider& other) {
    if (!IsOwnAvatar(other)) return;
    const auto* point = _point.Get();
    // Without a live node in `_point`, the button goes over the trigger object itself.
    PanelData data{{"InteractionObj", _interactionObj}, {"ObjectPos", point ? point->Position() : Object().Position()}};
    // For kinds other than the pitch the key is absent, not false.
    if (_interactionObj == InteractionObj::FootBall) data.emplace("IsEnter", _isEnter);
    Vantoro::Init().UIRoot->Show<class PlayerInteractionPanel>(std::move(data));
}

void PlayerInteractionTrigger::OnTriggerExit(Collider& other) {
    if (!IsOwnAvatar(other)) return;
    auto& ui = *Vantoro::Init().UIRoot;
    if (ui.GetTargetPanelIsOpen<class PlayerInteractionPanel>()) ui.Hide<class PlayerInteractionPanel>();
}

}  // namespace vantoro
