/*
 * Makes the tweens that slide an item vertically to a target, in zero time when `immediately` is
 * set.
 */
#include "framework/ui/ui_tools.h"

#include "engine/ui/screen.h"

namespace vantoro {
namespace {

float PopupSeconds(bool immediately) {
    return immediately ? 0 : 0.4f;
}

}  // namespace

Tween TweenHelper::BottomPopup(const ui::Item& rect, float targetY, bool immediately) {
    return rect.MoveTo({rect.AnchoredPosition().x, targetY}, PopupSeconds(immediately));
}

Tween TweenHelper::BottomPopup(SceneObject& content, float targetY, bool immediately) {
    const ui::Item item(&content);
    // The starting height is read now, while x is read again at each step, so a horizontal move
    // made meanwhile is kept.
    return Tween::Between(item, item.ScreenPosition().y, GetY(targetY), PopupSeconds(immediately),
                          [item](float y) { item.SetScreenPosition({item.ScreenPosition().x, y}); });
}

float TweenHelper::GetY(float targetY) {
    // At 2 pixels per unit, a target of 300 becomes 600.
    return screen::PixelsPerUnit() * targetY;
}

}  // namespace vantoro
