#pragma once

#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"
#include "session/screens/preview_turn.h"

namespace vantoro {

/// Asks a new user for the name of the avatar chosen on `ChoicePlayerModelPanel`, which stays open under it, and
/// creates the player. The account session closes both once the player exists. Data: "playerGender" and
/// "createPayerModelID", ints; "model", the `Ref<SceneObject>` that the model screen shows.
class ConfirmNamePanel final : public UIBase {
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void Update() override;

    void OnConfirmName();

    ui::Button confirmBtn;
    ui::InputField playerName;
    ui::Button returnBtn;
    ui::Item playerShowBg;
    Ref<SceneObject> model;
    PreviewTurn _turn;
};

}  // namespace vantoro
