/*
 * Runs sign-in by text message code, with `_currentStatus` deciding what stands in the code
 * button's place. A number of full length moves IDLE to CANSEND, a request moves it to SENDING,
 * and the reply leads to WAITTING with a countdown, or back through IDLE. Edits and consent
 * changes go through `RefreshAll`, which updates the sign-in button and then the status. `Login`
 * is independent of the status and checks just the form.
 */
#include "session/screens/verification_code_panel.h"

#include "engine/core/text.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"

namespace vantoro {

class LoginPanel;

void VerificationCodePanel::OnInit() {
    _form = SignInForm(Root());
    _verificationCodeInput = Bind<ui::InputField>("verificationCodeInput");
    _getCodeBtn = Bind<ui::Button>("getCodeBtn");
    _timeCountdownText = Bind<ui::Text>("timeCountdownText");

    AutoClear(_form._serviceBtn.Clicked(), _eventGroup).Add(this, &VerificationCodePanel::OpenServiceAgreement);
    AutoClear(_form._privacyBtn.Clicked(), _eventGroup).Add(this, &VerificationCodePanel::OpenPrivacyAgreement);
    AutoClear(_form._fakeAgreeBtn.Clicked(), _eventGroup).Add(this, &VerificationCodePanel::AgreeAgreement);
    AutoClear(_form._phoneNumberInput.Changed(), _eventGroup).Add(this, &VerificationCodePanel::RefreshAll);
    AutoClear(_form._clearTextBtn.Clicked(), _eventGroup).Add(this, [this] { _form._phoneNumberInput.SetText(""); });
    AutoClear(_verificationCodeInput.Changed(), _eventGroup).Add(this, &VerificationCodePanel::RefreshAll);
    AutoClear(_form._returnBtn.Clicked(), _eventGroup).Add(this, &VerificationCodePanel::ClosePanel);
    AutoClear(_getCodeBtn.Clicked(), _eventGroup).Add(this, &VerificationCodePanel::GetVerificationCode);
    AutoClear(_form._loginBtn.Clicked(), _eventGroup).Add(this, &VerificationCodePanel::Login);

    _form._phoneNumberInput.SetText(Vantoro::Init().Account->GetCachePhoneNumber());
    // Brings the buttons in line with the remembered number, or with an empty field, before the
    // user has typed anything.
    RefreshAll();
}

void VerificationCodePanel::OnHide() {
    UIBase::OnHide();
    // IDLE stops the countdown, so it does not go on writing to the text of a hidden panel.
    SetStatus(Status::IDLE);
    _form._phoneNumberInput.SetText("");
    _verificationCodeInput.SetText("");
}

bool VerificationCodePanel::IsLegal() const {
    return _form.IsComplete(_verificationCodeInput, CODE_LIMIT);
}

void VerificationCodePanel::RefreshLoginBtn() {
    _form.FadeLoginImage(IsLegal());
    _form._clearTextBtn.SetActive(!_form._phoneNumberInput.GetText().empty());
}

void VerificationCodePanel::RefreshAll() {
    RefreshLoginBtn();
    // Editing the number must not bring the button back during a request or countdown, so just the
    // sign-in button is refreshed then.
    if (_currentStatus == Status::SENDING || _currentStatus == Status::WAITTING) return;
    // Length alone decides here; the pattern is checked when the user asks for the code.
    SetStatus(text::Length(_form._phoneNumberInput.GetText()) == PHONE_LIMIT ? Status::CANSEND : Status::IDLE);
}

void VerificationCodePanel::SetStatus(Status status) {
    _currentStatus = status;
    switch (status) {
        case Status::IDLE:
            _countDown.Stop();
            _getCodeBtn.SetActive(false);
            _timeCountdownText.SetActive(false);
            break;
        case Status::CANSEND:
            _getCodeBtn.SetActive(true);
            _timeCountdownText.SetActive(false);
            break;
        case Status::SENDING:
            _getCodeBtn.SetActive(false);
            _timeCountdownText.SetActive(true);
            _timeCountdownText.SetText("发送中....");
            break;
        // Leaves visibility as SENDING set it, with the button hidden and the text shown, so this
        // status has to follow SENDING.
        case Status::WAITTING:
            // Stops an earlier countdown first; two running at once would write different numbers
            // to the same text.
            _countDown.Stop();
            _countDown = StartRoutine(CountDown());
            break;
    }
}

Routine VerificationCodePanel::CountDown() {
    // Zero is shown for a second too, so the wait is one second longer than the interval: an
    // interval of 3 shows 3, 2, 1, 0 and takes four seconds.
    for (int left = TIME_INTERVEL; left >= 0; --left) {
        _timeCountdownText.SetText("重新发送(" + std::to_string(left) + "s)");
        co_await Seconds(1);
    }
    _getCodeBtn.SetActive(true);
    _timeCountdownText.SetActive(false);
}

void VerificationCodePanel::GetVerificationCode() {
    const auto phone = _form._phoneNumberInput.GetText();
    // The button appears for any eleven characters, so a malformed number is caught here, before a
    // request is made.
    if (!SignInForm::IsPhoneNumber(phone)) return Vantoro::Init().UIToast->Toast("请输入正确的手机号");
    auto& account = *Vantoro::Init().Account;
    account.GetVerificationCode(SignInForm::MAINLAND_PREFIX + phone,
                                {this, &VerificationCodePanel::OnGetVerificationCode});
    SetStatus(Status::SENDING);
    // Saved without the prefix, because `OnInit` puts it back into a field that must hold exactly
    // `PHONE_LIMIT` characters.
    account.SaveCachePhoneNumber(phone);
}

void VerificationCodePanel::OnGetVerificationCode(const HttpLoginResp& data) {
    if (data.code == 200) return SetStatus(Status::WAITTING);
    auto& toast = *Vantoro::Init().UIToast;
    // The service's own message is preferred; the bare code is shown when there is none.
    if (!data.message.empty()) {
        toast.Toast(data.message);
    } else {
        toast.ToastErrorCode(data.code, false);
    }
    // IDLE has to come first: `RefreshAll` leaves the status alone while it is SENDING. After
    // that, a number that still has eleven characters goes straight to CANSEND and can be tried
    // again.
    SetStatus(Status::IDLE);
    RefreshAll();
}

// An incomplete form gets one hint at a time, in the order consent, phone number, code. The last
// branch needs no test, since the code's length is all that is left of `IsLegal`.
void VerificationCodePanel::Login() {
    auto& toast = *Vantoro::Init().UIToast;
    if (IsLegal()) {
        const auto phone = _form._phoneNumberInput.GetText();
        if (!SignInForm::IsPhoneNumber(phone)) return toast.Toast("请输入正确的手机号");
        Vantoro::Init().Account->VerificationCodeLogin(
            text::Trim(_verificationCodeInput.GetText()), SignInForm::MAINLAND_PREFIX + phone,
            {this, [] { Vantoro::Init().UIRoot->Hide<VerificationCodePanel>(); }});
    } else if (!_form._agreementToggle.IsOn()) {
        _form.ShakeConsent();
    } else if (text::Length(_form._phoneNumberInput.GetText()) != PHONE_LIMIT) {
        toast.Toast("请输入手机号");
    } else {
        toast.Toast("请输入验证码");
    }
}

void VerificationCodePanel::AgreeAgreement() {
    _form.FlipConsent();
    // The flip is silent and the toggle has no handler in this panel, so the refresh has to be
    // called here.
    RefreshAll();
}

void VerificationCodePanel::ClosePanel() {
    auto& ui = *Vantoro::Init().UIRoot;
    // The login panel is shown before this one is hidden, so the way back does not pass through a
    // moment with neither open.
    ui.Show<LoginPanel>();
    ui.Hide<VerificationCodePanel>();
}

void VerificationCodePanel::OpenServiceAgreement() {
    Vantoro::Init().OpenAgreement();
}

void VerificationCodePanel::OpenPrivacyAgreement() {
    Vantoro::Init().OpenPrivacy();
}

}  // namespace vantoro
