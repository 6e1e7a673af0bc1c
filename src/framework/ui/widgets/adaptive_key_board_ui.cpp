/*
 * Moves an input bar by three sources of keyboard height: an estimate when the field is selected,
 * the plugin's value when the keyboard status changes, and `Vantoro`'s value on a `KeyBoardEvent`.
 * All end in `ChangeHeight`, which sets a position instead of adding to the current one, so
 * repeated reports do not pile up. `Init` and `Hide` pair the subscription and the plugin
 * registration.
 */
#include "framework/ui/widgets/adaptive_key_board_ui.h"

#include "engine/scene/fields.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/vantoro.h"
#include "framework/platform/android_plugin.h"
#include "framework/ui/widgets/super_rich_input_field.h"

namespace vantoro {
namespace {

// All in design units.
constexpr float LEAST_KEYBOARD = 402;
constexpr float TALL_KEYBOARD = 940;
constexpr float GAP_ABOVE_TALL_KEYBOARD = 70;
constexpr float USUAL_LIFT = 1000;

/// The bridge has scaled the height already.
float CalculateHeight() {
    const float height = AndroidPlugin::Instance->GetKeyBoardHeight();
    // A reported 300 becomes 402, while zero or less gives 0, which `ChangeHeight` ignores.
    return height <= 0 ? 0 : std::max(height, LEAST_KEYBOARD);
}

/// On select the keyboard may not have reported yet, so this errs on the high side.
float GetAndroidHeight() {
    const float height = CalculateHeight();
    // A height of 1000 gives 1070; 600 gives 1000, and so does a keyboard that has not reported
    // yet.
    return height > TALL_KEYBOARD ? height + GAP_ABOVE_TALL_KEYBOARD : USUAL_LIFT;
}

}  // namespace

void AdaptiveKeyBoardUI::Configure(const Fields& fields) {
    const ui::Item bar(fields["adaptiveTransform"].Object());
    _adaptiveTransform = bar ? bar : Root();
    _inputField = ui::Item(fields["inputField"].Object()).As<ui::InputField>();
    _shelterTrans = ui::Item(fields["shelterTrans"].Object());
    _isSpecial = fields["isSpecial"].Or(_isSpecial);
    _specialHeight = fields["specialHeight"].Or(_specialHeight);
}

void AdaptiveKeyBoardUI::Awake() {
    _inputField.Selected().Add(this, &AdaptiveKeyBoardUI::OnSelect);
    _inputField.EndedEdit().Add(this, &AdaptiveKeyBoardUI::ResetChatMsgBarPos);
    if (_inputField.GetComponent<SuperRichInputField>()) {
        _inputField.KeyboardStatusChanged().Add(this, &AdaptiveKeyBoardUI::OnTouchScreenKeyboardStatusChanged);
    }
}

void AdaptiveKeyBoardUI::Start() {
    // `ChangeHeight` may have run this already and lifted the bar. Reading the position again
    // would record the lifted place as the resting one.
    if (!_oldTransformPos) _oldTransformPos = _adaptiveTransform.AnchoredPosition();
    if (_shelterTrans) _shelterPos = _shelterTrans.LocalPosition();
}

void AdaptiveKeyBoardUI::Init() {
    AndroidPlugin::Instance->AddKeyBoard();
    unSubscribe = Vantoro::Init().Event->Subscribe<KeyBoardEvent>(this, &AdaptiveKeyBoardUI::OnKeyBoardHeight);
}

void AdaptiveKeyBoardUI::Hide() {
    ResetChatMsgBarPos();
    std::exchange(unSubscribe, {})();
    AndroidPlugin::Instance->RemoveKeyBoard();
    _inputField.SetText("");
}

void AdaptiveKeyBoardUI::OnKeyBoardHeight() {
    const float height = Vantoro::Init().KeyBoardHeight;
    height > 0 ? ChangeHeight(height) : ResetChatMsgBarPos();
}

void AdaptiveKeyBoardUI::OnSelect() {
    ChangeHeight(GetAndroidHeight());
}

void AdaptiveKeyBoardUI::OnTouchScreenKeyboardStatusChanged(ui::KeyboardStatus status) {
    if (status != ui::KeyboardStatus::Visible) _inputField.Unfocus();
    if (!_isEnd) ChangeHeight(CalculateHeight());
}

void AdaptiveKeyBoardUI::ChangeHeight(float h) {
    if (h <= 0 || !IsActiveAndEnabled()) return;
    // With the shelter at y -500 and the bar at 200, a height of 450 is ignored and 600 lifts the
    // bar.
    if (_isSpecial && (h <= std::abs(_shelterPos.y) || h <= _adaptiveTransform.LocalPosition().y)) return;
    if (!_oldTransformPos) Start();  // a screen may focus its field as it opens, before the first frame
    const Vec2 lift{0, h + _specialHeight};
    // With anchors on the parent's bottom edge the anchored y counts from that edge, so the lift
    // fits as it is. Other layouts get it as a local position.
    if (GetAnchors(_adaptiveTransform) == Anchors::Below) {
        _adaptiveTransform.SetAnchoredPosition(lift);
    } else {
        _adaptiveTransform.SetLocalPosition(lift);
    }
}

void AdaptiveKeyBoardUI::ResetChatMsgBarPos() {
    _isEnd = true;
    // There is nothing to restore if the bar was disabled before `Start` ran.
    if (_oldTransformPos) _adaptiveTransform.SetAnchoredPosition(*_oldTransformPos);
}

AdaptiveKeyBoardUI::Anchors AdaptiveKeyBoardUI::GetAnchors(const ui::Item& item) {
    const Vec2 min = item.AnchorMin(), max = item.AnchorMax();
    // Across, a point at 0, 0.5 or 1 or a full stretch from 0 to 1 is accepted; 0.2 to 0.8 gives
    // `Null`, as does any vertical stretch. Anchors from (0, 0) to (1, 0) give `Below`.
    const bool isUsualAcross = min.x == max.x ? min.x == 0 || min.x == 0.5f || min.x == 1 : min.x == 0 && max.x == 1;
    if (!isUsualAcross || min.y != max.y) return Anchors::Null;
    return min.y == 0 ? Anchors::Below : min.y == 1 ? Anchors::Top : min.y == 0.5f ? Anchors::Centre : Anchors::Null;
}

}  // namespace vantoro
