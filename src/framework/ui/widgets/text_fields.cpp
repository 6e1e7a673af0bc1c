/*
 * Holds what the input field behaviours share: the countdown label, the preferred size and the
 * handling of a tap. SelfSizingField measures the template once in Awake and builds later sizes
 * from those margins; its Start adds a ClickSelectInputField to the same object. There, a click
 * stores the selection and OnSelect puts it back if it is still stored.
 */
#include "framework/ui/widgets/text_fields.h"

#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "framework/core/log/vanto_log.h"
#include "framework/platform/android_plugin.h"

namespace vantoro {

void FieldWidget::Configure(const Fields& fields) {
    RemainFontCount = fields["remainFontCount"].Or(RemainFontCount);
}

void FieldWidget::ShowRemaining(std::optional<int> limit, const std::string& text) const {
    const auto label = RemainText();
    if (!label) return;
    const int remaining = limit.value_or(0) - text::Length(text);
    // With a limit of 100 and a threshold of 5, a text of 94 characters leaves the label empty, 96
    // show 4 and 103 show -3.
    label.SetText(limit && remaining <= RemainFontCount ? std::to_string(remaining) : "");
}

void SelfSizingField::Configure(const Fields& fields) {
    FieldWidget::Configure(fields);
    fixedWidth = fields["fixedWidth"].Or(fixedWidth);
}

void SelfSizingField::Awake() {
    // Measured now, with one empty line: a long first text would otherwise be added to every later height.
    _initialSize = Root().Size();
    const Vec2 textSize = Field().Editor().Size(), margins = glm::abs(_initialSize - textSize);
    _offsetTextComponentLeftRingt = margins.x;
    _offsetTextComponentHeight = textSize.y - margins.y / 2;
}

void SelfSizingField::Start() {
    Object().AddComponent<ClickSelectInputField>();
}

Vec2 SelfSizingField::PreferredSize() const {
    const Vec2 text = Field().Editor().PreferredSize();
    // With a fixed width the 0 loses to the initial width, so only the height can grow.
    return glm::max(_initialSize,
                    Vec2(fixedWidth ? 0 : text.x + _offsetTextComponentLeftRingt, text.y + _offsetTextComponentHeight));
}

void MyInputField::Awake() {
    // Must come before any resizing, since it measures the size that OnChanged builds on.
    SelfSizingField::Awake();
    Field().Changed().Add(this, &MyInputField::OnChanged);
}

void MyInputField::OnChanged(const std::string& text) {
    if (!fixedWidth) return;
    Root().SetHeight(PreferredSize().y);
    if (!RemainText()) return;
    ShowRemaining(Field().CharacterLimit(), text);
    StartRoutine(MoveCaretToEnd());
}

Routine MyInputField::MoveCaretToEnd() {
    co_await EndOfFrame();
    Field().MoveCaretToEnd();
}

void ClickSelectInputField::Awake() {
    Field().OnClick(this, [this] { StartRoutine(OnPointerClick()); });
    Field().Selected().Add(this, [this] { StartRoutine(OnSelect()); });
}

Routine ClickSelectInputField::OnPointerClick() {
    // Holds a value only from the click to the end of that frame, so a selection made by code at
    // another time leaves the caret alone.
    _tapped = Field().GetSelection();
    co_await EndOfFrame();
    Field().Focus();
    AndroidPlugin::Instance->ShowKeyBoard();
    _tapped.reset();
}

Routine ClickSelectInputField::OnSelect() {
    VantoLog::Debug("OnSelect:" + Object().Name());
    co_await EndOfFrame();
    if (_tapped) Field().SetSelection(*_tapped);
}

}  // namespace vantoro
