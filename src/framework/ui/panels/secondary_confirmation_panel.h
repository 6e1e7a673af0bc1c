#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

struct ConfirmationInfo {
    /// The message; may be empty.
    std::string TitleText;
    std::string ConfirmationBtnText;
    int TitleFontSize = 0;
    /// When given, the message in parts with colours of their own, in place of `TitleText`.
    std::vector<ui::Text::Span> TitleSpans;
};

/// A sheet that asks once more before something is destroyed.
/// Data, both optional: "ConfirmationInfo", and "ConfirmationAct", an `Action` that runs once the sheet is gone.
class SecondaryConfirmationPanel final : public UIBase {
    void OnInit() override;
    void OnShow() override;
    void ShowOrHideObj(bool isShow) { Root().Set("hasMessage", isShow); }
    void ConfirmationBtnOnClick() { Close(_confirmationBtnAct); }
    void CloseBtnOnClick() { Close({}); }
    void Close(const Action& act);

    ui::Item _confirmationBg;
    Action _confirmationBtnAct;
};

}  // namespace vantoro
