/*
 * Reports pressing and switching only on a change, and lets a toggle that goes on switch off the
 * others in its group.
 */
#include "engine/ui/internal/touchable.h"

namespace vantoro::ui {

void Touchable::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) Q_EMIT pressedChanged();
}

void ToggleItem::Click() {
    // In a group, tapping the toggle that is on leaves it on.
    Switch(!_on || _group);
    Touchable::Click();
}

void ToggleItem::Switch(bool on) {
    if (std::exchange(_on, on) == on) return;
    Q_EMIT switched();
    if (on && _group) {
        for (auto* other : _group->findChildren<ToggleItem*>()) {
            if (other != this && other->_group == _group) other->Switch(false);
        }
    }
    changed(on);
}

}  // namespace vantoro::ui
