#include "session/screens/pwd_login_panel.h"

#include "engine/core/text.h"
#include "framework/core/settings.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/screens/agreement_panel.h"
#include "session/screens/sign_in_form.h"

namespace vantoro {

class LoginPanel;

namespace {

constexpr int PASSWORD_LENGTH = 4;

}  // namespace

void PwdLoginPanel::OnInit() {
    _phoneNumberInput = Bind<ui::InputField>("phoneNumberInput");
    _pwdInput = Bind<ui::InputField>("pwdInput");
    _loginBtn = Bind<ui::Button>("loginBtn");
    _loginImg = Bind("loginBtn/face");
    _clearTextBtn = Bind<ui::Button>("clearTextBtn");
    _agreementToggle = Bind<ui::Toggle>("agreementToggle");
    _fakeAgreeBtn = Bind<ui::Button>("fakeAgreeBtn");
    _agreementText = Bind("agreementText");
    _serviceBtn = Bind<ui::Button>("serviceBtn");
    _privacyBtn = Bind<ui::Button>("privacyBtn");
    _returnBtn = Bind<ui::Button>("returnBtn");

    ResetUI();
    // Read inside the app: this page is for the store's reviewers.
    _serviceBtn.OnClick(this,
                        [this] { OpenAgreement(static_cast<int>(AgreementPanel::AgreementType::ServiceAgreement)); });
    _privacyBtn.OnClick(this,
                        [this] { OpenAgreement(static_cast<int>(AgreementPanel::AgreementType::PrivacyAgreement)); });
    _returnBtn.OnClick(this, &PwdLoginPanel::Close);
    _loginBtn.OnClick(this, &PwdLoginPanel::OnLogin);
    _fakeAgreeBtn.OnClick(this, &PwdLoginPanel::AgreeAgreement);
    _phoneNumberInput.Changed().Add(this, &PwdLoginPanel::OnPhoneNumberValueChange);
    _pwdInput.Changed().Add(this, &PwdLoginPanel::OnCodeChange);
    _agreementToggle.Changed().Add(this, &PwdLoginPanel::RefreshLoginBtn);
    _clearTextBtn.OnClick(this, [this] { _phoneNumberInput.SetText(""); });
}

void PwdLoginPanel::OnHide() {
    UIBase::OnHide();
    ResetUI();
}

void PwdLoginPanel::ResetUI() {
    for (const auto& button : {_serviceBtn, _privacyBtn, _returnBtn, _loginBtn, _fakeAgreeBtn, _clearTextBtn})
        button.Clicked().Clear();
    _phoneNumberInput.Changed().Clear();
    _pwdInput.Changed().Clear();
    _agreementToggle.Changed().Clear();
    _clearTextBtn.SetActive(false);
    _phoneNumberInput.SetText("");
    _pwdInput.SetText("");
}

bool PwdLoginPanel::CanLogin() const {
    return _agreementToggle.IsOn() && text::Length(_phoneNumberInput.GetText()) == PHONE_LIMIT &&
           text::Length(_pwdInput.GetText()) == PASSWORD_LENGTH;
}

void PwdLoginPanel::RefreshLoginBtn() {
    _loginFade.Kill();
    _loginFade = sign_in_form::FadeLoginImage(_loginImg, CanLogin());
}

void PwdLoginPanel::OnPhoneNumberValueChange() {
    RefreshLoginBtn();
    _clearTextBtn.SetActive(!_phoneNumberInput.GetText().empty());
}

void PwdLoginPanel::OnCodeChange() {
    _loginBtn.SetInteractable(text::Length(_pwdInput.GetText()) == PASSWORD_LENGTH);
    RefreshLoginBtn();
}

void PwdLoginPanel::AgreeAgreement() {
    _agreementToggle.SetOnWithoutNotice(!_agreementToggle.IsOn());
    RefreshLoginBtn();
}

void PwdLoginPanel::OnLogin() {
    if (!_agreementToggle.IsOn()) return sign_in_form::ShakeConsent(_agreementText);
    const auto& settings = Settings::Instance();
    const auto phone = _phoneNumberInput.GetText();
    const auto password = text::Trim(_pwdInput.GetText());
    if (settings.reviewPhone.empty() || phone != settings.reviewPhone || password != settings.reviewPassword)
        return Vantoro::Init().UIToast->Toast("账号或密码错误");
    Vantoro::Init().Account->PWDLogin(phone, password, {this, [] { Vantoro::Init().UIRoot->Hide<PwdLoginPanel>(); }});
}

void PwdLoginPanel::Close() {
    auto& ui = *Vantoro::Init().UIRoot;
    ui.Show<LoginPanel>();
    ui.Hide<PwdLoginPanel>();
}

void PwdLoginPanel::OpenAgreement(int agreementType) {
    Vantoro::Init().UIRoot->Show<AgreementPanel>(
        {{"AgreementType", static_cast<AgreementPanel::AgreementType>(agreementType)}});
}

}  // namespace vantoro
