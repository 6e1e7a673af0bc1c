/*
 * Slides a sheet between `_moveStartPos` and `_moveTargetPos` and sends its buttons down one of
 * two paths. `Close` animates first, then hides the panel and passes the follow-up action to
 * `Hide`; `Replace` opens the next panel and hides this one without a slide.
 */
#include "session/screens/setting_panel.h"

#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"

namespace vantoro {

class AboutUsPanel;
class BuglyPanel;
class DeleteAccountPanel;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;

}  // namespace

void SettingPanel::OnInit() {
    _panel = Bind("sheet");
    _panel.SetAnchoredPosition(_moveStartPos);
    auto& root = Vantoro::Init();
    for (const auto* name : {"close", "outside"}) {
        AutoClear(Bind<ui::Button>(name).Clicked(), _eventGroup).Add(this, [this] { Close(); });
    }
    AutoClear(Bind<ui::Button>("feedback").Clicked(), _eventGroup).Add(this, [this, &root] {
        // The action belongs to the root object and captures just that, because the sheet is
        // already being hidden when it runs.
        Close({&root, [&root] { root.UIRoot->Show<BuglyPanel>(); }});
    });
    AutoClear(Bind<ui::Button>("logout").Clicked(), _eventGroup).Add(this, [this, &root] {
        Close({&root, [&root] {
                   // Logging out hangs on the confirm dialog's action, so the tap on this button
                   // alone does not sign the user out.
                   root.UIToast->ShowConfirmPanel(
                       {.title = "退出登录吗", .action = {&root, &Vantoro::Logout}, .isTips = false});
               }});
    });
    AutoClear(Bind<ui::Button>("deleteAccount").Clicked(), _eventGroup).Add(this, [this] {
        Replace([] { Vantoro::Init().UIRoot->Show<DeleteAccountPanel>(); });
    });
    AutoClear(Bind<ui::Button>("aboutUs").Clicked(), _eventGroup).Add(this, [this] {
        Replace([] { Vantoro::Init().UIRoot->Show<AboutUsPanel>(); });
    });
}

void SettingPanel::OnShow() {
    _panel.MoveTo(_moveTargetPos, SLIDE_SECONDS);
}

// A plain function pointer takes only lambdas without captures, so `open` cannot hold on to the
// sheet.
void SettingPanel::Replace(void (*open)()) {
    open();
    Vantoro::Init().UIRoot->Hide<SettingPanel>();
}

void SettingPanel::Close(Action act) {
    // `act` is copied into the completion handler because the parameter is gone by the time the
    // slide ends.
    _panel.MoveTo(_moveStartPos, SLIDE_SECONDS).OnComplete(this, [act] {
        Vantoro::Init().UIRoot->Hide<SettingPanel>(act);
    });
}

void SettingPanel::OnHide() {
    UIBase::OnHide();
    // `Replace` hides the sheet without sliding it, so the start position is restored here for the
    // next `OnShow` to slide from.
    _panel.SetAnchoredPosition(_moveStartPos);
}

}  // namespace vantoro
