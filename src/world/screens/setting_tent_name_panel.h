#pragma once

#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

/// Where the renter would give the tent a new name. Nothing is sent: a tent keeps the name it was rented under, and
/// confirming only closes this.
class SettingTentNamePanel final : public UIBase {
    void OnInit() override;
    void OnHide() override;

    ui::InputField inputField;
    ui::Button confirmButton;
};

}  // namespace vantoro
