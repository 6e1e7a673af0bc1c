/*
 * Shows each `ToastEvent` in a pooled item, which a routine blanks and deactivates after 3
 * seconds, or 5 for a long one.
 */
#include "framework/ui/panels/toast_panel.h"

#include "framework/core/events/event_component.h"
#include "framework/core/vantoro.h"

namespace vantoro {
namespace {

constexpr float SHORT_SECONDS = 3;
constexpr float LONG_SECONDS = 5;

}  // namespace

void ToastItem::ShowToast(const ToastEvent& toastEvent) {
    Root().SetActive(true);
    Bind<ui::Text>("text").SetText(toastEvent.ToastMsg);
    StartRoutine(DelayDestroy(toastEvent.IsLong));
}

Routine ToastItem::DelayDestroy(bool toastEventIsLong) {
    co_await Seconds(toastEventIsLong ? LONG_SECONDS : SHORT_SECONDS);
    Bind<ui::Text>("text").SetText("");
    // From here on `Take` may hand this item out for another toast.
    Root().SetActive(false);
}

void ToastPanel::OnInit() {
    AutoClear(Vantoro::Init().Event->Subscribe<ToastEvent>(this, &ToastPanel::CreateToast), _eventGroup);
}

void ToastPanel::CreateToast(const ToastEvent& toastMsg) {
    // The template is looked up under the panel's root, but new toasts are parented to "toasts".
    _toastList.Take(Root().FindTemplate("toast"), Bind("toasts")).ShowToast(toastMsg);
}

}  // namespace vantoro
