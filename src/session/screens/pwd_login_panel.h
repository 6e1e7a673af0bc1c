#pragma once

#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"
#include "session/screens/agreement_panel.h"
#include "session/screens/sign_in_form.h"

namespace vantoro {

/// Signs in with a phone number and a password. Only the store reviewers' account, which the settings name, is let
/// through to the login service.
class PwdLoginPanel final : public UIBase {
public:
    static constexpr int PHONE_LIMIT = SignInForm::PHONE_LIMIT;

private:
    void OnInit() override;
    void OnHide() override;

    void ResetUI();
    void OnLogin();
    bool CanLogin() const;
    void RefreshLoginBtn();
    void Close();
    void OpenAgreement(AgreementPanel::AgreementType agreementType);
    void OnPhoneNumberValueChange();
    void OnCodeChange();
    void AgreeAgreement();

    SignInForm _form;
    ui::InputField _pwdInput;
};

}  // namespace vantoro
