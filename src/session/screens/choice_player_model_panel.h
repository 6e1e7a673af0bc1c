#pragma once

#include "framework/ui/ui_base.h"
#include "session/screens/preview_turn.h"

namespace vantoro {

class ChoicePlayerModelTab;

/// 0 none, 1 boy, 2 girl, as the character model table and the profile have it.
enum class PlayerGender { None = 0, Boy = 1, Girl = 2 };

/// Where a new user picks an avatar, or a signed-in one changes it: the head portraits of one gender's models, a tab
/// for each gender, and the chosen model turning in a 3-D preview. A new player goes on to `ConfirmNamePanel`, which
/// opens over this one; a switch changes the profile at once. Data: "SwitchPlayerModel", anything, for a switch.
class ChoicePlayerModelPanel final : public UIBase {
public:
    /// In table order; 100 when no model has that gender.
    static int GetFirstCharacterAssetIdModelByGender(PlayerGender gender);

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void Update() override;

    void Back();
    void SelectGender(PlayerGender gender);
    void RemovePlane();
    void UpdateHeadPortrait(PlayerGender gender);
    void ChoicePlayerModel(int id);
    void UnloadPreview();
    Routine HighLightDefaultModel();
    void OnConfirmname();

    Ref<SceneObject> playerModelShowing;
    int showPlayerModelID = 0;
    Ref<ChoicePlayerModelTab> BoyBtn;
    Ref<ChoicePlayerModelTab> GirlBtn;
    ui::Button confirmPlayerModel;
    ui::Item playerChoiceBoyPlane;
    ui::Button returnBtn;
    ui::Item playerShowBg;
    ui::Text title;
    bool isSwitchPlayerModel = false;
    PlayerGender defaultGender = PlayerGender::Girl;
    PlayerGender playerGender = PlayerGender::None;
    int selectAssetID = 100;
    PreviewTurn _turn;
};

}  // namespace vantoro
