#pragma once

#include "framework/core/events/framework_events.h"
#include "framework/ui/panels/reusable_items.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

/// One toast. It is inactive, and free for the next, once its time is up.
class ToastItem final : public ui::Widget {
public:
    void ShowToast(const ToastEvent& toastEvent);

private:
    Routine DelayDestroy(bool toastEventIsLong);
};

/// Always open. Shows every `ToastEvent` at once, however many are on screen.
class ToastPanel final : public UIBase {
    void OnInit() override;
    void CreateToast(const ToastEvent& toastMsg);

    ReusableItems<ToastItem> _toastList;
};

}  // namespace vantoro
