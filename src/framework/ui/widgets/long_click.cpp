/*
 * Turns press events into a long press: a press stores its start time, Update compares that with
 * the clock, and a release, leaving the control or being disabled ends it.
 */
#include "framework/ui/widgets/long_click.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace vantoro {

void HoldWidget::Awake() {
    auto& events = Root().As<ui::Button>().Events();
    events.down.Add(this, [this] {
        isPointerDown = true;
        timePressStarted = Time::Now();
    });
    events.up.Add(this, &HoldWidget::EndPress);
    events.exit.Add(this, &HoldWidget::EndPress);
}

void HoldWidget::Update() {
    if (!isPointerDown || longPressTriggered || Time::Now() - timePressStarted <= durationThreshold) return;
    longPressTriggered = true;
    OnLongPress(true);
}

void HoldWidget::EndPress() {
    isPointerDown = false;
    // The flag is cleared before the call, so an up followed by an exit reports the end once.
    if (std::exchange(longPressTriggered, false)) OnLongPress(false);
}

void LongClick::Configure(const Fields& fields) {
    durationThreshold = fields["durationThreshold"].Or(durationThreshold);
}

void LongClick::OnLongPress(bool held) {
    if (held) OnLongClick();
}

}  // namespace vantoro
