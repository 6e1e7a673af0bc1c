#pragma once

#include <functional>

#include "engine/ui/controls.h"

namespace vantoro::ui {

enum class KeyboardStatus { Visible = 0, Done = 1, Canceled = 2 };

/// A QML `TextBox`. Lengths and places in the text count UTF-16 units; a character is never cut in half.
///
///     _name = Bind<ui::InputField>("name");
///     _name.SetCharacterLimit(8);
///     _name.Changed().Add(this, &NamePanel::CheckName);
class InputField : public Button {
public:
    /// Asked about each unit that is typed, pasted or set, with the text so far and its place; 0 refuses it.
    using Validator = std::function<char16_t(const std::string& text, int index, char16_t added)>;

    struct Selection {
        int anchor = 0;
        /// Where the caret is.
        int focus = 0;
    };

    std::string GetText() const;
    /// Limited and validated like typed text; raises `Changed` when the text differs.
    void SetText(std::string_view text) const;
    void SetPlaceholder(std::string text) const { Set("placeholder", std::move(text)); }
    /// 0 is no limit.
    int CharacterLimit() const { return Get<int>("limit"); }
    void SetCharacterLimit(int units) const { Set("limit", units); }
    void SetValidator(Owner owner, Validator validator) const;

    Selection GetSelection() const;
    void SetSelection(Selection selection) const;
    void MoveCaretToEnd() const;

    /// A tap focuses a field; a tap elsewhere, Escape, Enter in a single line, or hiding it ends the edit.
    bool IsFocused() const { return Get<bool>("editing"); }
    void Focus() const;
    void Unfocus() const;

    /// The item that shows the text.
    Item Editor() const;
    int LineCount() const;

    Signal<const std::string&>& Changed() const;
    Signal<const std::string&>& EndedEdit() const;
    Signal<>& Selected() const;
    Signal<KeyboardStatus>& KeyboardStatusChanged() const;

private:
    friend class Item;
    bool Fits() const;
};

/// Ends the edit of whichever field has the focus.
void ClearFocus();

}  // namespace vantoro::ui
