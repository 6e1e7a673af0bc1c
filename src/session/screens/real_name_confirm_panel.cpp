/*
 * Offers two ways on from a sign-in that needs the real-name check: open the form, handing it this
 * panel's "RealNameSuc" action, or hide and log out. Opening the panel also fires a loading text
 * event at once.
 */
#include "session/screens/real_name_confirm_panel.h"

#include "framework/core/events/event_component.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "session/launch/scene_state_base.h"

namespace vantoro {

class RealNamePanel;

void RealNameConfirmPanel::OnInit() {
    _authenticationBtn = Bind<ui::Button>("authenticationBtn");
    _cancelBtn = Bind<ui::Button>("cancelBtn");
    AutoClear(_authenticationBtn.Clicked(), _eventGroup).Add(this, [this] {
        // The prompt stays open beneath the form.
        Vantoro::Init().UIRoot->Show<RealNamePanel>(
            {{"RealNameSuc", TryData<Action>("RealNameSuc").value_or(Action{})}});
    });
    AutoClear(_cancelBtn.Clicked(), _eventGroup).Add(this, [] {
        auto& root = Vantoro::Init();
        root.UIRoot->Hide<RealNameConfirmPanel>();
        root.Logout();
    });
    Vantoro::Init().Event->FireNow(LoadingTextEvent{.msg = "实名认证中"});
}

}  // namespace vantoro
