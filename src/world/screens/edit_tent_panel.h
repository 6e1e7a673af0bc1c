#pragma once

#include "framework/ui/ui_base.h"
#include "protocol/base.pb.h"

namespace vantoro {

/// The renter's menu of a tent, a sheet that slides up: rename it, or end the rental. Data: "TentID", the tent's id.
class EditTentPanel final : public UIBase {
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void OnClickRename();
    void OnClickEndRental();
    /// Slides the sheet away, then hides.
    void ClosePanel();
    static void OnDissolved(const msg::MsgDissolveTentResp& reply);

    ui::Item panelRoot;
    ui::Button editTentNameBut;
    ui::Button endTentRentBut;
    ui::Button cancelBut;
    ui::Button closeBut;
    std::string tentUid;
};

}  // namespace vantoro
