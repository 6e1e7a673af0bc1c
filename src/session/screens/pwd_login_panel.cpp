/*
 * Compares the typed phone number and password with the review account in `Settings` and hands a
 * matching pair to `PWDLogin`. Edits and consent changes lead to `RefreshLoginBtn`, which fades
 * the button's face by the whole form, while its interactable state follows the password's length
 * alone. `ResetUI` empties the fields and handler lists, both before the handlers are added and
 * when the panel hides.
 */
#include "session/screens/pwd_login_panel.h"

#include "engine/core/text.h"
#include "framework/core/settings.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"

namespace vantoro {

class LoginPanel;

namespace {

constexpr int PASSWORD_LENGTH = 4;

}  // namespace

void PwdLoginPanel::OnInit() {
    _form = SignInForm(Root());
    _pwdInput = Bind<ui::InputField>("pwdInput");

    // Has to come before the handlers below are added, because it clears the very lists they go
    // into.
    ResetUI();
    // Read inside the app: this page is for the store's reviewers.
    using Type = AgreementPanel::AgreementType;
    _form._serviceBtn.OnClick(this, [this] { OpenAgreement(Type::ServiceAgreement); });
    _form._privacyBtn.OnClick(this, [this] { OpenAgreement(Type::PrivacyAgreement); });
    _form._returnBtn.OnClick(this, &PwdLoginPanel::Close);
    _form._loginBtn.OnClick(this, &PwdLoginPanel::OnLogin);
    _form._fakeAgreeBtn.OnClick(this, &PwdLoginPanel::AgreeAgreement);
    _form._phoneNumberInput.Changed().Add(this, &PwdLoginPanel::OnPhoneNumberValueChange);
    _pwdInput.Changed().Add(this, &PwdLoginPanel::OnCodeChange);
    _form._agreementToggle.Changed().Add(this, &PwdLoginPanel::RefreshLoginBtn);
    _form._clearTextBtn.OnClick(this, [this] { _form._phoneNumberInput.SetText(""); });
}

void PwdLoginPanel::OnHide() {
    UIBase::OnHide();
    ResetUI();
}

// The change handlers are removed before the texts are emptied, so the resets at the end cannot
// run this panel's refresh code.
void PwdLoginPanel::ResetUI() {
    for (const auto& button : {_form._serviceBtn, _form._privacyBtn, _form._returnBtn, _form._loginBtn,
                               _form._fakeAgreeBtn, _form._clearTextBtn})
        button.Clicked().Clear();
    _form._phoneNumberInput.Changed().Clear();
    _pwdInput.Changed().Clear();
    _form._agreementToggle.Changed().Clear();
    _form._clearTextBtn.SetActive(false);
    _form._phoneNumberInput.SetText("");
    _pwdInput.SetText("");
}

bool PwdLoginPanel::CanLogin() const {
    return _form.IsComplete(_pwdInput, PASSWORD_LENGTH);
}

void PwdLoginPanel::RefreshLoginBtn() {
    _form.FadeLoginImage(CanLogin());
}

void PwdLoginPanel::OnPhoneNumberValueChange() {
    RefreshLoginBtn();
    _form._clearTextBtn.SetActive(!_form._phoneNumberInput.GetText().empty());
}

void PwdLoginPanel::OnCodeChange() {
    // Consent and phone number are left out here, so a tap without consent can still reach
    // `OnLogin`, which answers by shaking the consent line.
    _form._loginBtn.SetInteractable(text::Length(_pwdInput.GetText()) == PASSWORD_LENGTH);
    RefreshLoginBtn();
}

void PwdLoginPanel::AgreeAgreement() {
    _form.FlipConsent();
    // `FlipConsent` raises no change notice, so the toggle's own handler does not run and the fade
    // must be refreshed by hand.
    RefreshLoginBtn();
}

void PwdLoginPanel::OnLogin() {
    if (!_form._agreementToggle.IsOn()) return _form.ShakeConsent();
    const auto& settings = Settings::Instance();
    const auto phone = _form._phoneNumberInput.GetText();
    const auto password = text::Trim(_pwdInput.GetText());
    // With no review phone configured every attempt is refused; without the first test, an empty
    // input would equal the empty setting.
    if (settings.reviewPhone.empty() || phone != settings.reviewPhone || password != settings.reviewPassword)
        return Vantoro::Init().UIToast->Toast("账号或密码错误");
    // Hiding is left to the callback, so a refused attempt above keeps the panel and its input in
    // place.
    Vantoro::Init().Account->PWDLogin(phone, password, {this, [] { Vantoro::Init().UIRoot->Hide<PwdLoginPanel>(); }});
}

void PwdLoginPanel::Close() {
    auto& ui = *Vantoro::Init().UIRoot;
    ui.Show<LoginPanel>();
    ui.Hide<PwdLoginPanel>();
}

void PwdLoginPanel::OpenAgreement(AgreementPanel::AgreementType agreementType) {
    Vantoro::Init().UIRoot->Show<AgreementPanel>({{"AgreementType", agreementType}});
}

}  // namespace vantoro
