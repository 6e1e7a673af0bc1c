#pragma once

#include "framework/core/events/framework_events.h"
#include "framework/ui/panels/reusable_items.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

/// One dialog. It ignores taps while it scales in or out, and is free for the next once it is inactive.
class ConfirmItem final : public ui::Widget {
public:
    using ConfirmPanelConfig = vantoro::ConfirmPanelConfig;

    /// `disableAct` runs last, once it has closed.
    void Show(const ConfirmPanelConfig& config, Action disableAct, std::string id);
    /// Closes it and then runs `action`. Does nothing while it is closing.
    void PopBackAndDo(const Action& action);
    void SetButEnabled(bool isEnabled);
    void Active() { Root().SetActive(true); }
    void DeActive() { Root().SetActive(false); }

    std::string ID;

private:
    void Awake() override;
    void OnDisable() override { _config = {}; }

    ui::Item _panel;
    ui::Button _cancelBtn, _confirmBtn, _confirmBtn2;
    ConfirmPanelConfig _config;
    Action _disableAct;
    Tween _opening, _closing;
};

/// Always open. Shows a dialog for every `ConfirmEvent`, the newest on top, over a dimmed screen.
class ConfirmPanel final : public UIBase {
    void OnInit() override;
    void CreateToast(const ConfirmEvent& event);
    void CloseConfirmEventCallBack(const CloseConfirmEvent& data);
    void DimWhileAnyIsOpen() { _bg.SetActive(!_confirmList.Active().empty()); }

    ui::Item _bg;
    ReusableItems<ConfirmItem> _confirmList;
};

}  // namespace vantoro
