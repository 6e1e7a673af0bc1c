#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

/// Holds a sign-in back until the account has passed the real-name check: it leads to the form, or signs out.
/// Data: "RealNameSuc", the `Action` that goes on with the sign-in once the check has passed.
class RealNameConfirmPanel final : public UIBase {
    void OnInit() override;

    ui::Button _authenticationBtn, _cancelBtn;
};

}  // namespace vantoro
