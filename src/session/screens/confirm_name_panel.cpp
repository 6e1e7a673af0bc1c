/*
 * Takes the chosen model over from the screen below, keeps it turning in the same camera's
 * preview, and checks the typed name before asking the account session for a player. The ids come
 * from the panel data both on opening and on confirming. A refused name leaves the panel open with
 * its text.
 */
#include "session/screens/confirm_name_panel.h"

#include <algorithm>

#include "engine/core/text.h"
#include "framework/core/conversions.h"
#include "framework/core/vantoro.h"
#include "framework/resources/table_data.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"

namespace vantoro {

void ConfirmNamePanel::OnInit() {
    confirmBtn = Bind<ui::Button>("confirmBtn");
    playerName = Bind<ui::InputField>("playerName");
    returnBtn = Bind<ui::Button>("returnBtn");
    playerShowBg = Bind("playerShowBg");
    Bind<ui::Preview>("preview").Show(*Vantoro::Init().UIRoot->ModelCamera);

    // A pasted name keeps to one line.
    playerName.Changed().Add(this, [this](const std::string& changed) {
        std::string oneLine = changed;
        std::erase(oneLine, '\n');
        // Writes back only when something was removed. "Li", a line break and "Na" become "LiNa",
        // and a further notice for that text finds nothing to strip, so the handler does not go on
        // setting it.
        if (oneLine != changed) playerName.SetText(oneLine);
    });
    returnBtn.OnClick(this, &ConfirmNamePanel::Close);
    confirmBtn.OnClick(this, &ConfirmNamePanel::OnConfirmName);
}

void ConfirmNamePanel::OnShow() {
    model = Data<Ref<SceneObject>>("model");
    const auto* row = Vantoro::Init().TableData->CharacterModelConfigs().Get(Data<int>("createPayerModelID"));
    // Without a row or a readable colour the backdrop keeps the one it has.
    if (const auto color = row ? text::ToColor(row->bgColor) : std::nullopt) playerShowBg.Set("color", *color);
}

void ConfirmNamePanel::Update() {
    if (model) _turn.Update(*model);
}

void ConfirmNamePanel::OnHide() {
    UIBase::OnHide();
    playerName.Changed().Clear();
    returnBtn.Clicked().Clear();
    confirmBtn.Clicked().Clear();
}

void ConfirmNamePanel::OnConfirmName() {
    const int modelId = Data<int>("createPayerModelID");
    const int gender = Data<int>("playerGender");
    const std::string name = playerName.GetText();
    // The trimmed copy serves only this test, which refuses a name of blanks; the checks and the
    // request below take the name as typed.
    if (text::Trim(name).empty()) return Vantoro::Init().UIToast->Toast("名字不可以为空哦");
    if (!StringHelper::IsLegalName(name)) return Vantoro::Init().UIToast->Toast("名字只能包含英文和中文");
    Vantoro::Init().Account->CreatePlayer(name, modelId, gender);
}

}  // namespace vantoro
