#pragma once

#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

class SuperInputField;

/// Edits the signed-in user's name or signature. The panel grows with the field. Data: "MotifyType", "MotifyName" or
/// "MotifyDesc".
class MotifyAccountPanel final : public UIBase {
public:
    enum class Type { MotifyName = 0, MotifyDesc = 1 };

    /// Of a name and of a signature, in UTF-16 units.
    static constexpr int NAME_LIMIT = 8;
    static constexpr int DESC_LIMIT = 20;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void Confirm(const std::string& text);
    void OnFieldChanged(const std::string& text);
    void SetHeight(const ui::Item& rect, float height) const;
    int Limit() const { return _currentType == Type::MotifyName ? NAME_LIMIT : DESC_LIMIT; }

    static constexpr float _PANEL_HEIGHT = 306;
    ui::Text _title;
    ui::Button _sendBtn;
    ui::Item _panelRect;
    ui::InputField _input;
    Ref<SuperInputField> _inputField;
    float _panelHeightWithoutInput = 0;
    float _inputHeight = 0;
    Type _currentType = Type::MotifyName;
};

}  // namespace vantoro
