/*
 * Builds a sheet of buttons from the "TabControlList" data, slides it in when shown and slides it
 * out before closing. The entries are made once, in `OnInit`, and `OnHide` detaches their click
 * handlers.
 */
#include "framework/ui/panels/tab_control_panel.h"

#include "framework/resources/template_load.h"

namespace vantoro {
namespace {

const Vec2 PANEL_HIDDEN{0, -900};
const Vec2 PANEL_SHOWN{0, 0};
constexpr float SLIDE_SECONDS = 0.2f;

}  // namespace

void TabControlItem::OnInit(const TabControl& tabControl) {
    const auto button = Root().As<ui::Button>();
    button.SetText(tabControl.BtnText);
    button.Clicked().Add(tabControl.BtnOnClick);
}

void TabControlItem::OnHide() {
    Root().As<ui::Button>().Clicked().Clear();
}

void TabControlPanel::OnInit() {
    _panel = Bind("sheet");
    _panel.SetAnchoredPosition(PANEL_HIDDEN);
    for (const auto& entry : Data<std::vector<TabControl>>("TabControlList")) CreateTabItem(entry);
    for (const auto* name : {"close", "outside"}) {
        AutoClear(Bind<ui::Button>(name).Clicked(), _eventGroup).Add(this, &TabControlPanel::CloseOnClickBtn);
    }
}

void TabControlPanel::CreateTabItem(const TabControl& tabControl) {
    const ui::Item entry(TemplateLoad::Instance().Load(Root().FindTemplate("entry"), &Bind("entries").Object()));
    // Each entry goes in front of the earlier ones, so a list of A, B, C ends in the sibling order
    // C, B, A.
    entry.SetAsFirstSibling();
    _createTabList.emplace_back(entry.GetComponent<TabControlItem>())->OnInit(tabControl);
}

void TabControlPanel::OnShow() {
    _panel.MoveTo(PANEL_SHOWN, SLIDE_SECONDS);
}

void TabControlPanel::CloseOnClickBtn() {
    _panel.MoveTo(PANEL_HIDDEN, SLIDE_SECONDS).OnComplete(this, &TabControlPanel::Close);
}

void TabControlPanel::OnHide() {
    UIBase::OnHide();
    // The entries' handlers are not in `_eventGroup`, so the base call does not clear them. The
    // list is emptied before the loop, and a second call would find nothing to do.
    for (const auto& entry : std::exchange(_createTabList, {})) entry->OnHide();
}

}  // namespace vantoro
