#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

/// A question with a yes button and two ways out, such as "站起?" to a seated user. Data: "showText", a string;
/// "yesAct" and "closeAct", `Action`s, each optional. Either button closes it after its action. Template:
/// "showText", "yesBtn", "closeBtn01" (the cross), "closeBtn02" (the dimmed world).
class InteractionHintPanel final : public UIBase {
private:
    void OnInit() override;
    void Answer(const Action& act);

    ui::Text _showText;
    ui::Button _yesBtn;
    ui::Button _closeBtn01;
    ui::Button _closeBtn02;
    Action _yesAct;
    Action _closeAct;
};

}  // namespace vantoro
