#pragma once

#include "engine/core/routine.h"
#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"
#include "session/screens/sign_in_form.h"

namespace vantoro {

struct HttpLoginResp;

/// Signs in with a mainland phone number and the code of an SMS. A code can be asked for again once its countdown
/// has run out.
class VerificationCodePanel final : public UIBase {
public:
    enum class Status { IDLE = 0, CANSEND = 1, SENDING = 2, WAITTING = 3 };

    static constexpr int TIME_INTERVEL = 60;
    static constexpr int PHONE_LIMIT = SignInForm::PHONE_LIMIT;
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

    SignInForm _form;
    ui::InputField _verificationCodeInput;
    ui::Button _getCodeBtn;
    ui::Text _timeCountdownText;
    Status _currentStatus = Status::IDLE;
    RoutineHandle _countDown;
};

}  // namespace vantoro
