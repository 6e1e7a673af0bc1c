#pragma once

#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

class SuperInputField;

/// One form for feedback about the client and for a report against another user. It puts the header of the build and
/// the user before the text, sends it to the game server and the operators' chat, and with feedback uploads the latest
/// logs. The root object shows the server's acknowledgement. Data: none for feedback; "isReport", a bool, with
/// "banUID", the reported user's uid, for a report.
class BuglyPanel final : public UIBase {
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void PushButtonOnClick();
    void ResetInput();

    ui::InputField _input;
    Ref<SuperInputField> inputField;
    ui::Button pushButton;
    ui::Button closeButton;
    ui::Text _titleText;
    bool _isReport = false;
    std::string banUID;
};

}  // namespace vantoro
