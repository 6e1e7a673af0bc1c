#pragma once

#include "engine/core/routine.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/widgets/super_input_field.h"

namespace vantoro {

struct HttpLoginResp;

/// The real-name form: the user's legal name and identity-card number go to the login service, which judges them.
/// Once it accepts them, the prompt and the form close and the sign-in goes on.
/// Data: "RealNameSuc", the `Action` that goes on with the sign-in; it may be absent.
class RealNamePanel final : public UIBase {
    void OnInit() override;
    void OnShow() override;

    void Send();
    void VerifyIdcardResp(const HttpLoginResp& resp);
    void OnInputValue();
    Routine SetInputFieldDefaultInfo();

    Ref<SuperInputField> _nameInput, _idNumberInput;
    ui::Button _authenticationBtn;
    ui::Item _btnBgImg;
    ui::Button _closeBtn;
    Action _realNameSuccessAct;
};

}  // namespace vantoro
