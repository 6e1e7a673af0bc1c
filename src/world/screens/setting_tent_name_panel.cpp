/*
 * Binds the field and the button when the panel starts; the button closes it, and hiding unhooks
 * the button.
 */
#include "world/screens/setting_tent_name_panel.h"

namespace vantoro {

void SettingTentNamePanel::OnInit() {
    inputField = Bind<ui::InputField>("inputField");
    confirmButton = Bind<ui::Button>("confirmButton");
    confirmButton.OnClick(this, &SettingTentNamePanel::Close);
}

void SettingTentNamePanel::OnHide() {
    UIBase::OnHide();
    confirmButton.Clicked().Clear();
}

}  // namespace vantoro
