/*
 * Passes the calls of a text field to its `TextBox`, and those about focus to the `Pointer`
 * service. The caret and the selection are read from the inner editor but set through the box.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/internal/node.h"
#include "engine/ui/internal/pointer.h"
#include "engine/ui/internal/text_box.h"

namespace vantoro::ui {

bool InputField::Fits() const {
    const auto* box = qobject_cast<TextBox*>(&Quick(*this));
    return box && box->Editor();
}

std::string InputField::GetText() const {
    return FromQt(Quick<TextBox>(*this).Text());
}
void InputField::SetText(std::string_view text) const {
    Quick<TextBox>(*this).SetText(ToQt(text));
}

void InputField::SetValidator(Owner owner, Validator validator) const {
    Quick<TextBox>(*this).validator = [owner, validator](const std::string& text, int index, char16_t added) {
        // Asked at each call: once the owner is gone the validator no longer runs and units pass
        // unchanged.
        return owner.IsAlive() ? validator(text, index, added) : added;
    };
}

InputField::Selection InputField::GetSelection() const {
    const Item editor = Editor();
    const int caret = editor.Get<int>("cursorPosition"), start = editor.Get<int>("selectionStart");
    // Start and end come in text order, so the caret tells the direction. With 2 to 5 selected, a
    // caret at 2 gives anchor 5, and a caret at 5 gives anchor 2.
    return {.anchor = caret == start ? editor.Get<int>("selectionEnd") : start, .focus = caret};
}

void InputField::SetSelection(Selection selection) const {
    Quick<TextBox>(*this).Select(selection.anchor, selection.focus);
}

void InputField::MoveCaretToEnd() const {
    // Measured on Qt's string, whose units are those of caret positions.
    const auto end = static_cast<int>(Quick<TextBox>(*this).Text().size());
    SetSelection({end, end});
}

void InputField::Focus() const {
    Engine::Use<Pointer>().Focus(&Quick<TextBox>(*this));
}

void InputField::Unfocus() const {
    // `ClearFocus` does not ask who has the focus, so without this test another field would lose
    // it.
    if (IsFocused()) ClearFocus();
}

Item InputField::Editor() const {
    return Node::HandleOf(Quick<TextBox>(*this).Editor());
}

int InputField::LineCount() const {
    // An editor without this property yields 0, which counts as one line.
    return std::max(1, Quick(Editor()).property("lineCount").toInt());
}

Signal<const std::string&>& InputField::Changed() const {
    return Quick<TextBox>(*this).changed;
}
Signal<const std::string&>& InputField::EndedEdit() const {
    return Quick<TextBox>(*this).endedEdit;
}
Signal<>& InputField::Selected() const {
    return Quick<TextBox>(*this).selected;
}
Signal<KeyboardStatus>& InputField::KeyboardStatusChanged() const {
    return Quick<TextBox>(*this).keyboardStatusChanged;
}

void ClearFocus() {
    Engine::Use<Pointer>().Focus(nullptr);
}

}  // namespace vantoro::ui
