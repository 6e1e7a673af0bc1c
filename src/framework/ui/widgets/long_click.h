#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"

namespace vantoro {

/// Base of the behaviours that notice when their control is held. A long press does not cancel the click.
class HoldWidget : public ui::Widget {
protected:
    explicit HoldWidget(float seconds) : durationThreshold(seconds) {}
    /// True once in a press that lasts longer than the threshold, and false when that press ends.
    virtual void OnLongPress(bool held) = 0;
    void Awake() override;

    float durationThreshold;

private:
    void Update() override;
    void OnDisable() override { EndPress(); }
    void EndPress();

    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0;
};

/// Field: `durationThreshold`, in seconds.
class LongClick final : public HoldWidget {
public:
    LongClick() : HoldWidget(1) {}

    Signal<> OnLongClick;

private:
    void Configure(const Fields& fields) override;
    void OnLongPress(bool held) override;
};

}  // namespace vantoro
