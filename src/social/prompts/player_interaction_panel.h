#pragma once

#include "engine/core/math.h"
#include "framework/ui/ui_base.h"
#include "world/components/player_interaction_trigger.h"

namespace vantoro {

/// One button over a point of interest that the own avatar stands at: onto the football pitch or off it, or to sit
/// down. It follows the point as the camera moves. The point's trigger opens and closes it. Data: "ObjectPos", a
/// `Vec3`; "InteractionObj"; at the pitch "IsEnter", a bool. Template: "enterBtn".
class PlayerInteractionPanel final : public UIBase {
private:
    void OnInit() override;
    void OnHide() override;
    void LateUpdate() override;

    void PlaceButton() const;
    void EnterBtnOnClick();

    ui::Button _enterBtn;
    bool _isInit = false;
    Vec3 _targetPos{0};
    InteractionObj _interactionObj = InteractionObj::Nil;
    bool _isEnter = false;
};

}  // namespace vantoro
