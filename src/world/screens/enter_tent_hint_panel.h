#pragma once

#include "framework/core/events/world_events.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

/// The prompt at the door of a rented tent, or just after renting one: how long the rental has left, the way in, and
/// for the renter and privileged users the tent's settings. Data: "HireInfo", a `HireTentEvent` that names the tent.
class EnterTentHintPanel final : public UIBase {
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void OnClickConfirm();
    void OnClickSetting();
    /// Looked up once for each opening.
    IEntity* TentEntity();

    ui::Text hintText;
    ui::Button confirmBut;
    ui::Button closeBut;
    ui::Button settingBut;
    std::optional<HireTentEvent> hireTentEvent;
    Ref<IEntity> tentEntity;
    bool _isTentLookedUp = false;
};

}  // namespace vantoro
