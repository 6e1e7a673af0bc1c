#pragma once

#include "engine/core/routine.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

/// The choice of a way to sign in. The password sign-in is offered only to a build that the store-review
/// configuration lists for this device's channel; the guest buttons are never shown.
class LoginPanel final : public UIBase {
    void OnInit() override;
    void OnShow() override;
    Routine GetReviewConfig();
    void OnverificationLogin();
    void OnLoginFunction();
    void OnLoginAutoFunction();
    void OnPwdLoginFunction();
    /// Reported to the operators' feedback channel and logged.
    static void ReportFailure(const std::string& report);

    ui::Button localLoginButton, localLoginAutoButton, verificationCodeButton, pwdLoginButton;
};

}  // namespace vantoro
