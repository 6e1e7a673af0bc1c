/*
 * Shows a question, runs the action of the button pressed and closes. The two close buttons share
 * one handler.
 */
#include "social/stage/public_mic_apply_panel.h"

namespace vantoro {

void PublicMicApplyPanel::OnInit() {
    // Both actions are read with `Data`, not `TryData`; an empty one is skipped at the press.
    _yesAct = Data<Action>(YES_ACT);
    _closeAct = Data<Action>(CLOSE_ACT);
    _showText = Bind<ui::Text>("_showText");
    _showText.SetText(Data<std::string>(SHOW_TEXT));
    _closeBtn01 = Bind<ui::Button>("_closeBtn01");
    _closeBtn02 = Bind<ui::Button>("_closeBtn02");
    _yesBtn = Bind<ui::Button>("_yesBtn");
    for (const auto& close : {_closeBtn01, _closeBtn02}) {
        AutoClear(close.Clicked(), _eventGroup).Add(this, &PublicMicApplyPanel::CloseBtnOnClick);
    }
    AutoClear(_yesBtn.Clicked(), _eventGroup).Add(this, &PublicMicApplyPanel::YesBtnOnClick);
}

void PublicMicApplyPanel::YesBtnOnClick() {
    // The local copy keeps the action alive through its own call, even if the member changes
    // meanwhile.
    const auto act = _yesAct;
    if (act) act();
    Close();
}

void PublicMicApplyPanel::CloseBtnOnClick() {
    const auto act = _closeAct;
    if (act) act();
    Close();
}

}  // namespace vantoro
