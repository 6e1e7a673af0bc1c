#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget.h"

namespace vantoro {

/// One chat bubble over an avatar. Its stack makes it; it destroys itself `destroyTimer` seconds after its text is
/// set. Main thread.
///
/// Template: "infoText", shown literally. Field: `destroyTimer`, in seconds.
class BubbleMsgInfo final : public ui::Widget {
public:
    /// Sets the text and starts the bubble's life.
    void SetBubbleInfo(const std::string& info);
    /// The bubble's bottom, in design units above the stack's point.
    void SetMsgInfoHeight(float height) const { Root().SetAnchoredPosition({0, height}); }

    float destroyTimer = 3.0f;

private:
    void Configure(const Fields& fields) override;
    void Awake() override { infoText = Bind<ui::Text>("infoText"); }
    Routine DestroyLater();

    ui::Text infoText;
};

}  // namespace vantoro
