#pragma once

#include "engine/ui/input_field.h"
#include "framework/core/ecs/entity.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

class PlayerColliderGoToSpace;

/// Offered at the door of a free tent: first whether to rent it, then its name. Sending the name asks the tents'
/// system to rent it; the answer does not come back here. Data: "TentEntity", the `Ref<IEntity>` of the tent;
/// "SpaceInfo", the `Ref<PlayerColliderGoToSpace>` of its door.
class HireTentPanel final : public UIBase {
public:
    /// The lowest the name step stands, in design units from the bottom: above the keyboard, or about mid-screen.
    static constexpr float NAME_STEP_LOWEST = 1064;

private:
    void OnInit() override;
    void OnHide() override;
    void FixedUpdate() override;

    void AddUIEvent();
    void CloseUIEvent();
    void ConfirmButOnClickCallBack();
    void SendApplyTentMsg();
    void SetTentNameRootHeight();

    ui::Item hireTentRoot;
    ui::Button confirmBut;
    ui::Button closeBut;
    ui::Item settingTentNameRoot;
    ui::InputField inputField;
    ui::Button sendButton;
    ui::Button settingTentCloseBut;
    Ref<IEntity> tentEntity;
    Ref<PlayerColliderGoToSpace> playerColliderGoToSpace;
};

}  // namespace vantoro
