/*
 * Enables a button only while its bound text fields pass a check, and fades its image otherwise.
 * Each change and each end of an edit runs the check over all the fields. Subclasses supply the
 * limit for a field and can alter what counts as valid.
 */
#include "framework/ui/widgets/super_button.h"

#include "engine/core/console.h"
#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "framework/ui/widgets/super_input_field.h"

namespace vantoro {

void FormButton::Configure(const Fields& fields) {
    auto bound = fields["inputFieldList"].List();
    _isListed = !bound.empty();
    if (!_isListed && fields["inputField"].Object()) bound.push_back(fields["inputField"]);
    for (const auto& field : bound) _inputFieldList.push_back(ui::Item(field.Object()).As<ui::InputField>());
    _btnImg = ui::Item(fields["btnImg"].Object());
    _btnAlpha = fields["btnAlpha"].Or(_btnAlpha);
    durationThreshold = fields["delay"].Or(durationThreshold);
}

void FormButton::Awake() {
    // The base hooks up the press events; without this call no long press would be reported.
    HoldWidget::Awake();
    Root().As<ui::Button>().Events().exit.Add(this, ui::ClearFocus);
    for (const auto& field : _inputFieldList) {
        field.Changed().Add(this, &FormButton::JudegeInputText);
        field.EndedEdit().Add(this, &FormButton::JudegeInputText);
    }
    // Sets the first state, since no change event has come yet. Without fields the check is left
    // out here, as all_of over nothing would enable the button.
    if (!_inputFieldList.empty()) JudegeInputText();
}

void FormButton::JudegeInputText() {
    if (!_btnImg) return console::Error("SuperButton Error: 请选择要修改透明度的图片组件!");
    ChangeColor(std::ranges::all_of(_inputFieldList, [this](const ui::InputField& field) {
        return GetBtnEnable(field.GetText(), LimitOf(field, _isListed));
    }));
}

void FormButton::ChangeColor(bool isEnabled) const {
    Root().As<ui::Button>().SetInteractable(isEnabled);
    // The field is a percentage: 65 gives an alpha of 0.65.
    _btnImg.SetAlpha(isEnabled ? 1 : _btnAlpha / 100);
}

bool FormButton::GetBtnEnable(const std::string& str, int maxLimit) const {
    return !str.empty() && text::Length(str) <= maxLimit;
}

bool SuperButton::GetBtnEnable(const std::string& str, int maxLimit) const {
    // Trimming comes before both tests, so a text of spaces alone counts as empty.
    return FormButton::GetBtnEnable(text::Trim(str), maxLimit);
}

int SuperButton::LimitOf(const ui::InputField& field, bool) const {
    return Ref(field.GetComponent<SuperInputField>())->ShowCharacterLimit;
}

int SuperButtonRich::LimitOf(const ui::InputField& field, bool isListed) const {
    // A field that accepts 109 characters gives 100 when single and 109 in a list.
    return field.CharacterLimit() - (isListed ? 0 : CHARACTERS_BEYOND_LIMIT);
}

}  // namespace vantoro
