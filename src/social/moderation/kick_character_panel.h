#pragma once

#include "framework/ui/ui_base.h"
#include "protocol/base.pb.h"

namespace vantoro {

/// Asks the renter of a tent before a visitor is sent out of it. Data: "TargetNetID", the visitor's uid.
class KickCharacterPanel final : public UIBase {
    void OnInit() override;
    void OnHide() override;

    void ConfirmButOnClickCallBack();
    /// Heard by the root, so that a refusal is shown after this has closed.
    static void TentKickOutRespCallBack(const msg::MsgTentKickOutResp& reply);

    ui::Button closeBut;
    ui::Button confirmBut;
    std::string _targetUid;
};

}  // namespace vantoro
