/*
 * Binds two buttons in OnInit, one raising a toast and one closing the panel, and empties both
 * click events again in OnHide.
 */
#include "world/screens/end_hire_tent_panel.h"

#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"

namespace vantoro {

void EndHireTentPanel::OnInit() {
    confirmBut = Bind<ui::Button>("confirmBut");
    closeBut = Bind<ui::Button>("closeBut");
    confirmBut.OnClick(this, [] { Vantoro::Init().UIToast->Toast("帐篷已解散"); });
    closeBut.OnClick(this, &EndHireTentPanel::Close);
}

void EndHireTentPanel::OnHide() {
    UIBase::OnHide();
    confirmBut.Clicked().Clear();
    closeBut.Clicked().Clear();
}

}  // namespace vantoro
