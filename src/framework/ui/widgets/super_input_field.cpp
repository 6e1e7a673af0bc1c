/*
 * Fits the height of an input field to its text and counts down to a shown limit. A change sets
 * the height first and then the count. Past the maximum height the content keeps its full size
 * inside the smaller field, and the drag handlers slide it.
 */
#include "framework/ui/widgets/super_input_field.h"

#include "engine/scene/fields.h"

namespace vantoro {

void SuperInputField::Configure(const Fields& fields) {
    SelfSizingField::Configure(fields);
    ShowCharacterLimit = fields["showCharacterLimit"].Or(ShowCharacterLimit);
    InputMaxHeight = fields["inputMaxHeight"].Or(InputMaxHeight);
}

void SuperInputField::Awake() {
    SelfSizingField::Awake();
    _content = BindOptional("content");
    CurInputHeight = MinSize().y;
    const auto field = Field();
    field.Changed().Add(this, &SuperInputField::OnChanged);
    // The drag handlers use the content without a check, so they are hooked up only when it
    // exists.
    if (!_content) return;
    field.Events().dragBegin.Add(this, &SuperInputField::OnBeginDrag);
    field.Events().drag.Add(this, &SuperInputField::OnDrag);
}

void SuperInputField::LateUpdate() {
    // A new limit raises no change event, so an empty field is brought up to date here.
    if (Field().GetText().empty()) OnChanged("");
}

void SuperInputField::OnChanged(const std::string& text) {
    SetInputHeight();
    SetRemainText(text);
}

void SuperInputField::ForEndOfFrameCharacterLimit(int changLimit) {
    ShowCharacterLimit = changLimit;
    // A shown limit of 140 lets the field take 149 characters; zero or less gives 0.
    Field().SetCharacterLimit(changLimit >= 1 ? changLimit + CHARACTERS_BEYOND_LIMIT : 0);
}

void SuperInputField::SetRemainText(const std::string& v) const {
    ShowRemaining(ShowCharacterLimit == 0 ? std::nullopt : std::optional(ShowCharacterLimit), v);
}

void SuperInputField::SetInputHeight() {
    if (!fixedWidth || !_content) return;
    const float wanted = PreferredSize().y;
    // With 250 wanted and a maximum of 169, the field stays 169 high and 81 of the content can be
    // dragged into view.
    CurInputHeight = std::min(wanted, InputMaxHeight);
    Root().SetHeight(CurInputHeight);
    Root().Set("draggable", wanted > CurInputHeight);
    _content.SetHeight(wanted);
    _content.SetAnchoredPosition({0, 0});
}

void SuperInputField::OnBeginDrag(Vec2 point) {
    m_PointerStartLocalCursor = point;
    m_ContentStartPosition = _content.AnchoredPosition();
}

void SuperInputField::OnDrag(Vec2 point) {
    // The content stands on the field's bottom edge, so it can only sink, by as much as it is higher than the field.
    const float hidden = std::max(0.0f, _content.Size().y - Root().Size().y);
    // Measured from the start of the drag, not from the last event, so clamping at an end adds up
    // no error.
    const float y = m_ContentStartPosition.y + point.y - m_PointerStartLocalCursor.y;
    _content.SetAnchoredPosition({m_ContentStartPosition.x, std::clamp(y, -hidden, 0.0f)});
}

Routine SuperInputField::SetFocusAtEndOfFrame(bool focused) {
    co_await EndOfFrame();
    focused ? Field().Focus() : Field().Unfocus();
}

}  // namespace vantoro
