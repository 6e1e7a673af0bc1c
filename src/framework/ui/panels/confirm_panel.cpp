/*
 * Keeps a pool of dialogs, fills one for each `ConfirmEvent` that carries a config and closes
 * dialogs by id. A dialog goes from `Show`, through a scale-in that ends by enabling its buttons,
 * to `PopBackAndDo`, whose scale-out deactivates it. The item's active flag is what both reuse and
 * the dimmer go by.
 */
#include "framework/ui/panels/confirm_panel.h"

#include "engine/core/console.h"
#include "framework/core/events/event_component.h"
#include "framework/core/vantoro.h"

namespace vantoro {
namespace {

constexpr float POP_SECONDS = 0.2f;

}  // namespace

void ConfirmItem::Awake() {
    _panel = Bind("box");
    _cancelBtn = Bind<ui::Button>("cancel");
    _confirmBtn = Bind<ui::Button>("confirm");
    _confirmBtn2 = Bind<ui::Button>("single");
    _cancelBtn.OnClick(this, [this] { PopBackAndDo(_config.cancel); });
    for (const auto& button : {_confirmBtn, _confirmBtn2})
        button.OnClick(this, [this] { PopBackAndDo(_config.action); });
}

void ConfirmItem::Show(const ConfirmPanelConfig& config, Action disableAct, std::string id) {
    _config = config;
    _disableAct = std::move(disableAct);
    ID = std::move(id);
    Active();
    Bind<ui::Text>("title").SetText(config.title);
    Root().Set("tips", config.isTips);
    // Either the cancel and confirm pair is visible or the single button, which runs the same
    // action as confirm.
    _cancelBtn.SetActive(config.isShowCancel);
    _confirmBtn.SetActive(config.isShowCancel);
    _confirmBtn2.SetActive(!config.isShowCancel);

    SetButEnabled(false);
    _panel.SetScale(0);
    _opening = _panel.ScaleTo(1, POP_SECONDS).SetEase(Ease::OutQuart).OnComplete(this, [this] { SetButEnabled(true); });
}

void ConfirmItem::PopBackAndDo(const Action& action) {
    if (_closing.IsPlaying()) return;
    // A close by id can arrive during the scale-in. Left running, that tween would go on driving
    // the scale and enable the buttons at its end.
    _opening.Kill();
    SetButEnabled(false);
    // Copies, because the action may open the next dialog in this very item.
    _closing =
        _panel.ScaleTo(0, POP_SECONDS).SetEase(Ease::OutQuart).OnComplete(this, [this, action, closed = _disableAct] {
            // Inactive first, so that the action can take this item for its own dialog. `closed`
            // follows the action so that the dimmer counts such a dialog and stays on.
            DeActive();
            console::Guard("a dialog's action", action);
            closed();
        });
}

void ConfirmItem::SetButEnabled(bool isEnabled) {
    for (const auto& button : {_cancelBtn, _confirmBtn, _confirmBtn2}) button.SetInteractable(isEnabled);
}

void ConfirmPanel::OnInit() {
    _bg = Bind("dimmer");
    auto& events = *Vantoro::Init().Event;
    AutoClear(events.Subscribe<ConfirmEvent>(this, &ConfirmPanel::CreateToast), _eventGroup);
    AutoClear(events.Subscribe<CloseConfirmEvent>(this, &ConfirmPanel::CloseConfirmEventCallBack), _eventGroup);
}

void ConfirmPanel::CreateToast(const ConfirmEvent& event) {
    if (!event.ConfirmPanelConfig) return;
    auto& dialog = _confirmList.Take(Root().FindTemplate("dialog"), Root());
    dialog.Show(*event.ConfirmPanelConfig, {this, &ConfirmPanel::DimWhileAnyIsOpen}, event.ID);
    DimWhileAnyIsOpen();
}

void ConfirmPanel::CloseConfirmEventCallBack(const CloseConfirmEvent& data) {
    for (const auto& dialog : _confirmList.Active()) {
        // A dialog stays active until its scale-out ends, so an id can still match one that is
        // closing; the call then returns early. An unknown id is ignored.
        if (dialog->ID == data.ID) return dialog->PopBackAndDo({});
    }
}

}  // namespace vantoro
