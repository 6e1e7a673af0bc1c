#pragma once

#include "framework/ui/widgets/long_click.h"
#include "framework/ui/widgets/text_fields.h"

namespace vantoro {

/// Base of the buttons that take clicks only while their fields hold a valid text, and that report long presses.
/// Fields: `inputField`, or `inputFieldList`, which takes its place; `btnImg`, which fades while the button is
/// disabled, to `btnAlpha` percent; `delay`, the seconds before a press is long.
class FormButton : public HoldWidget {
public:
    void JudegeInputText();
    void ChangeColor(bool isEnabled) const;
    virtual bool GetBtnEnable(const std::string& str, int maxLimit) const;

    Callback<bool> PointerLongPress;

protected:
    FormButton() : HoldWidget(0.5f) {}
    virtual int LimitOf(const ui::InputField& field, bool isListed) const = 0;

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void OnLongPress(bool held) override { PointerLongPress(held); }

    std::vector<ui::InputField> _inputFieldList;
    bool _isListed = false;
    ui::Item _btnImg;
    float _btnAlpha = 65;
};

/// For `SuperInputField`s: a text counts without the white space at its ends, against the shown limit.
class SuperButton final : public FormButton {
public:
    bool GetBtnEnable(const std::string& str, int maxLimit) const override;

private:
    int LimitOf(const ui::InputField& field, bool isListed) const override;
};

/// For `SuperRichInputField`s: a text counts whole. A single field counts against its shown limit, the fields of a
/// list against all that they accept.
class SuperButtonRich final : public FormButton {
    int LimitOf(const ui::InputField& field, bool isListed) const override;
};

}  // namespace vantoro
