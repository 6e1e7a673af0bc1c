/*
 * Forwards to the ScrollArea behind the item, so the handle keeps no scroll state of its own.
 * Normalised positions are worked out from the offset and its range, after a layout so that the
 * range fits the current content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/internal/node.h"
#include "engine/ui/internal/scroll_area.h"

namespace vantoro::ui {

bool ScrollView::Fits() const {
    const auto* area = qobject_cast<ScrollArea*>(&Quick(*this));
    return area && area->Content();
}

Item ScrollView::Content() const {
    return Node::HandleOf(Quick<ScrollArea>(*this).Content());
}
float ScrollView::Offset() const {
    return Quick<ScrollArea>(*this).Offset();
}
void ScrollView::SetOffset(float offset) const {
    Quick<ScrollArea>(*this).SetOffset(offset);
}
float ScrollView::MinOffset() const {
    return Quick<ScrollArea>(*this).MinOffset();
}
float ScrollView::MaxOffset() const {
    return Quick<ScrollArea>(*this).MaxOffset();
}
void ScrollView::StopMovement() const {
    Quick<ScrollArea>(*this).Stop();
}
Signal<>& ScrollView::Scrolled() const {
    return Quick<ScrollArea>(*this).scrolled;
}

float ScrollView::NormalizedPosition() const {
    LayOut(Quick(*this));
    const float range = MaxOffset() - MinOffset();
    // With a range of 0 to 800 and an offset of 200, this is 0.25, so a vertical view reports
    // 0.75. Content with no room to scroll counts as being at its start.
    const float travelled = range > 0 ? (Offset() - MinOffset()) / range : 0;
    return Get<bool>("horizontal") ? travelled : 1 - travelled;
}

void ScrollView::SetNormalizedPosition(float position) const {
    LayOut(Quick(*this));
    // Otherwise coasting could carry the content away from the position set here.
    StopMovement();
    const float travelled = std::clamp(Get<bool>("horizontal") ? position : 1 - position, 0.0f, 1.0f);
    SetOffset(std::lerp(MinOffset(), MaxOffset(), travelled));
}

}  // namespace vantoro::ui
