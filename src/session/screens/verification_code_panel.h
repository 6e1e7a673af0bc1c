#pragma once

#include "engine/core/routine.h"
#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

struct HttpLoginResp;

/// Signs in with a mainland phone number and the code of an SMS. A code can be asked for again once its countdown
/// has run out.
class VerificationCodePanel final : public UIBase {
public:
    enum class Status { IDLE = 0, CANSEND = 1, SENDING = 2, WAITTING = 3 };

    static constexpr int TIME_INTERVEL = 60;
    static constexpr int PHONE_LIMIT = 11;
    static constexpr int CODE_LIMIT = 4;

private:
    void OnInit() override;
    void OnHide() override;

    void GetVerificationCode();
    void Login();
    void OnGetVerificationCode(const HttpLoginResp& data);
    void SetStatus(Status status);
    void RefreshAll();
    void RefreshLoginBtn();
    bool IsLegal() const;
    Routine CountDown();
    void ClosePanel();
    void AgreeAgreement();
    void OpenServiceAgreement();
    void OpenPrivacyAgreement();

    ui::InputField _phoneNumberInput, _verificationCodeInput;
    ui::Button _getCodeBtn;
    ui::Text _timeCountdownText;
    ui::Button _loginBtn;
    ui::Item _loginImg;
    ui::Button _clearTextBtn;
    ui::Toggle _agreementToggle;
    ui::Button _fakeAgreeBtn;
    ui::Item _agreementText;
    ui::Button _serviceBtn, _privacyBtn, _returnBtn;
    Status _currentStatus = Status::IDLE;
    RoutineHandle _countDown;
    Tween _loginFade;
};

}  // namespace vantoro
