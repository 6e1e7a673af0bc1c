#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

class PlayerColliderGoToSpace;

/// The prompt at the way out of a tent: how long the rental has left, leaving, and for the renter and privileged users
/// the tent's settings. Data: "GoToSpaceInfo", the `Ref<PlayerColliderGoToSpace>` of the exit.
class EndTentHintPanel final : public UIBase {
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void OnClickConfirm();
    void OnClickSetting();

    ui::Text hintText;
    ui::Button confirmBut;
    ui::Button closeBut;
    ui::Button settingBut;
    Ref<PlayerColliderGoToSpace> playerColliderGoToSpace;
    /// One way out for each opening: the change of space closes the prompt.
    bool isOnClickConfirmBut = false;
};

}  // namespace vantoro
