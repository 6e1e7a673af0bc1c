#pragma once

#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

/// Signs in with a phone number and a password. Only the store reviewers' account, which the settings name, is let
/// through to the login service.
class PwdLoginPanel final : public UIBase {
public:
    static constexpr int PHONE_LIMIT = 11;

private:
    void OnInit() override;
    void OnHide() override;

    void ResetUI();
    void OnLogin();
    bool CanLogin() const;
    void RefreshLoginBtn();
    void Close();
    void OpenAgreement(int agreementType);
    void OnPhoneNumberValueChange();
    void OnCodeChange();
    void AgreeAgreement();

    ui::InputField _phoneNumberInput, _pwdInput;
    ui::Button _loginBtn;
    ui::Item _loginImg;
    ui::Button _clearTextBtn;
    ui::Toggle _agreementToggle;
    ui::Button _fakeAgreeBtn;
    ui::Item _agreementText;
    ui::Button _serviceBtn, _privacyBtn, _returnBtn;
    Tween _loginFade;
};

}  // namespace vantoro
