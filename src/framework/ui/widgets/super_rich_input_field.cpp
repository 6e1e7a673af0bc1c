/*
 * Sizes an input field by its line count and offers a paste button after a long press. A press
 * starts a timer that TimerCopyPanel advances; when it runs out the button appears, and a routine
 * hides it again unless a paste does so first.
 */
#include "framework/ui/widgets/super_rich_input_field.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "framework/platform/device_helpers.h"

namespace vantoro {
namespace {

constexpr float LINE_HEIGHT = 48.04f;
constexpr float PASTE_OFFER_SECONDS = 2;
constexpr float PASTE_BUTTON_X = 10;

}  // namespace

void SuperRichInputField::Configure(const Fields& fields) {
    FieldWidget::Configure(fields);
    clickMaxTimer = fields["clickMaxTimer"].Or(clickMaxTimer);
}

void SuperRichInputField::Awake() {
    const auto field = Field();
    IFMinHeight = field.Size().y;
    SpacingHeight = IFMinHeight - field.Editor().Size().y;
    field.Changed().Add(this, &SuperRichInputField::SetInputFieldHeight);
    field.Changed().Add(this, &SuperRichInputField::SetRemainText);
    field.Events().down.Add(this, [this] { SetPressed(true); });
    field.Events().up.Add(this, [this] { SetPressed(false); });
    field.Events().exit.Add(this, [this] { SetPressed(false); });
    _copyBut = Bind<ui::Button>("CopyBut");
    _copyBut.OnClick(this, &SuperRichInputField::CopyButOnClickCallBack);
}

void SuperRichInputField::SetRemainText(const std::string& v) const {
    const int limit = Field().CharacterLimit();
    // A RemainFontCount of 0 turns the countdown off here, whereas ShowRemaining by itself would
    // still show 0 and below.
    ShowRemaining(limit == 0 || RemainFontCount == 0 ? std::nullopt : std::optional(limit - CHARACTERS_BEYOND_LIMIT),
                  v);
}

void SuperRichInputField::SetInputFieldHeight() {
    const int lines = Field().LineCount();
    // With a spacing of 20, one line gives 48.04 + 20 = 68.04 and three give 144.12 + 40 = 184.12.
    Root().SetHeight(
        std::max(static_cast<float>(lines) * LINE_HEIGHT + (lines == 1 ? 1.0f : 2.0f) * SpacingHeight, IFMinHeight));
    Bind("content").SetAnchoredPosition({0, 0});
}

void SuperRichInputField::SetPressed(bool pressed) {
    isStartOnClick = pressed;
    clickTimer = 0;
}

void SuperRichInputField::TimerCopyPanel() {
    if (!_copyBut.IsActive() && isStartOnClick && (clickTimer += Time::Delta()) >= clickMaxTimer) {
        // Ends the press, so a finger that stays down does not bring the button back after it
        // hides.
        SetPressed(false);
        _copyBut.SetActive(true);
        // A paste hides the button but leaves the earlier routine running, which would cut this
        // new offer short.
        _hidingCopyBut.Stop();
        _hidingCopyBut = StartRoutine(After(PASTE_OFFER_SECONDS, {this, [this] { _copyBut.SetActive(false); }}));
    }
    // Repeated while the button is visible, because the field's height can change under it.
    if (_copyBut.IsActive()) _copyBut.SetAnchoredPosition({PASTE_BUTTON_X, Root().Size().y});
}

void SuperRichInputField::CopyButOnClickCallBack() {
    Field().SetText(Field().GetText() + ClipboardHelper::GetClipboardText());
    _copyBut.SetActive(false);
}

}  // namespace vantoro
