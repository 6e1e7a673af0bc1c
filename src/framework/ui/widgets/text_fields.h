#pragma once

#include <optional>

#include "engine/ui/input_field.h"
#include "engine/ui/widget.h"

namespace vantoro {

/// A field takes this many characters more than the limit it shows, so the user sees by how much a text is too long.
inline constexpr int CHARACTERS_BEYOND_LIMIT = 9;

/// Base of the behaviours that sit on an input field. Its child "RemainText", if it has one, counts down the last few
/// characters. Field: `remainFontCount`.
class FieldWidget : public ui::Widget {
public:
    ui::InputField Field() const { return Root().As<ui::InputField>(); }

    /// The count is shown when no more than this many characters are left.
    int RemainFontCount = 5;

protected:
    void Configure(const Fields& fields) override;
    /// Empties the label when there is no limit.
    void ShowRemaining(std::optional<int> limit, const std::string& text) const;
    ui::Text RemainText() const { return BindOptional<ui::Text>("RemainText"); }
};

/// A field that works out how large it would be if it showed all its text. Field: `fixedWidth`.
class SelfSizingField : public FieldWidget {
public:
    /// Its size in the template, which it never falls below.
    Vec2 MinSize() const { return _initialSize; }
    Vec2 PreferredSize() const;

    /// The height follows the text; otherwise the preferred width does, and the field is left as it is.
    bool fixedWidth = true;

protected:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void Start() override;

private:
    Vec2 _initialSize{0};
    float _offsetTextComponentLeftRingt = 0;
    float _offsetTextComponentHeight = 0;
};

/// Grows a plain field without bound, and counts down to the field's own limit.
class MyInputField final : public SelfSizingField {
public:
    MyInputField() { RemainFontCount = 0; }

private:
    void Awake() override;
    void OnChanged(const std::string& text);
    Routine MoveCaretToEnd();
};

/// Opens the soft keyboard at a tap, and keeps the caret where the tap put it.
class ClickSelectInputField final : public FieldWidget {
    void Awake() override;
    Routine OnPointerClick();
    Routine OnSelect();

    std::optional<ui::InputField::Selection> _tapped;
};

}  // namespace vantoro
