#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

/// Asks for consent to the privacy terms before the launch goes on. Agreeing runs the opener's continuation;
/// declining quits. Data: "OnYesAction", an `Action`, which may be absent.
class PrivacyPanel final : public UIBase {
    void OnInit() override;
    void Agree();
    void Decline();

    ui::Button yesBtn, noBtn, privacyBtn, agreementBtn;
    ui::Item _panel;
};

}  // namespace vantoro
