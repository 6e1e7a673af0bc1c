/*
 * Shows a question, runs the caller's action for the button pressed and closes. Both ways out
 * share `_closeAct`, and every press ends in `Answer`.
 */
#include "social/prompts/interaction_hint_panel.h"

namespace vantoro {

void InteractionHintPanel::OnInit() {
    _showText = Bind<ui::Text>("showText");
    _yesBtn = Bind<ui::Button>("yesBtn");
    _closeBtn01 = Bind<ui::Button>("closeBtn01");
    _closeBtn02 = Bind<ui::Button>("closeBtn02");
    _showText.SetText(Data<std::string>("showText"));
    // A missing action becomes an empty one, which `Answer` skips, so that button only closes the
    // panel.
    _yesAct = TryData<Action>("yesAct").value_or(Action{});
    _closeAct = TryData<Action>("closeAct").value_or(Action{});
    AutoClear(_yesBtn.Clicked(), _eventGroup).Add(this, [this] { Answer(_yesAct); });
    for (const auto& close : {_closeBtn01, _closeBtn02}) {
        AutoClear(close.Clicked(), _eventGroup).Add(this, [this] { Answer(_closeAct); });
    }
}

void InteractionHintPanel::Answer(const Action& act) {
    // Copied first: the action may outlast this panel.
    const Action copy = act;
    if (copy) copy();
    Close();
}

}  // namespace vantoro
