#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

/// Tells the renter that the tent has been given up.
class EndHireTentPanel final : public UIBase {
    void OnInit() override;
    void OnHide() override;

    ui::Button confirmBut;
    ui::Button closeBut;
};

}  // namespace vantoro
