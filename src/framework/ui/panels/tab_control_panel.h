#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

/// One entry of an action sheet.
struct TabControl {
    std::string BtnText;
    Action BtnOnClick;
};

class TabControlItem final : public ui::Widget {
public:
    void OnInit(const TabControl& tabControl);
    void OnHide();
};

/// A sheet of actions, the last at the top. Tapping one leaves the sheet open: its action hides it if it should.
/// Data: "TabControlList", a `std::vector<TabControl>`.
class TabControlPanel final : public UIBase {
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void CreateTabItem(const TabControl& tabControl);
    void CloseOnClickBtn();

    ui::Item _panel;
    std::vector<Ref<TabControlItem>> _createTabList;
};

}  // namespace vantoro
