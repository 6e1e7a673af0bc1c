/*
 * Slides a confirmation sheet up, filled from optional panel data. The buttons all lead to
 * `Close`, which lowers the sheet, closes the panel and runs an action last: the opener's for
 * confirm, an empty one for the others.
 */
#include "framework/ui/panels/secondary_confirmation_panel.h"

namespace vantoro {
namespace {

const Vec2 SHEET_HIDDEN{0, -1000};
const Vec2 SHEET_SHOWN{0, 0};
constexpr float RISE_SECONDS = 0.15f;
constexpr float SINK_SECONDS = 0.1f;

}  // namespace

void SecondaryConfirmationPanel::OnInit() {
    for (const auto* name : {"close", "outside"})
        Bind<ui::Button>(name).OnClick(this, &SecondaryConfirmationPanel::CloseBtnOnClick);
    Bind<ui::Button>("confirm").OnClick(this, &SecondaryConfirmationPanel::ConfirmationBtnOnClick);
    _confirmationBg = Bind("sheet");
    _confirmationBg.SetAnchoredPosition(SHEET_HIDDEN);
}

void SecondaryConfirmationPanel::OnShow() {
    const auto info = TryData<ConfirmationInfo>("ConfirmationInfo").value_or(ConfirmationInfo{});
    _confirmationBtnAct = TryData<Action>("ConfirmationAct").value_or(nullptr);
    // The flag is false only when text and spans are both empty.
    ShowOrHideObj(!info.TitleText.empty() || !info.TitleSpans.empty());
    const auto message = Bind<ui::Text>("message");
    info.TitleSpans.empty() ? message.SetText(info.TitleText) : message.SetSpans(info.TitleSpans);
    message.SetFontSize(info.TitleFontSize);
    Bind<ui::Button>("confirm").SetText(info.ConfirmationBtnText);
    _confirmationBg.MoveTo(SHEET_SHOWN, RISE_SECONDS);
}

void SecondaryConfirmationPanel::Close(const Action& act) {
    // `UIBase::Close` gives the panel up for unloading before `act` runs, so the lambda holds a
    // copy instead of a reference to `_confirmationBtnAct`.
    _confirmationBg.MoveTo(SHEET_HIDDEN, SINK_SECONDS).OnComplete(this, [this, act] {
        UIBase::Close();
        act();
    });
}

}  // namespace vantoro
