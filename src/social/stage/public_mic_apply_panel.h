#pragma once

#include "engine/core/callback.h"
#include "engine/ui/controls.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

/// The question that the stage asks as the user steps onto it: to go on, or off. The world opens it and hides it
/// when the user steps off again; only its buttons run the opener's actions. Main thread.
///
/// Data, all required: "showText", the question; "yesAct" and "closeAct", the actions of its buttons.
class PublicMicApplyPanel final : public UIBase {
public:
    static constexpr char SHOW_TEXT[] = "showText";
    static constexpr char YES_ACT[] = "yesAct";
    static constexpr char CLOSE_ACT[] = "closeAct";

private:
    void OnInit() override;
    void OnHide() override { UIBase::OnHide(); }
    void YesBtnOnClick();
    void CloseBtnOnClick();

    ui::Button _closeBtn01, _closeBtn02, _yesBtn;
    ui::Text _showText;
    Action _yesAct, _closeAct;
};

}  // namespace vantoro
