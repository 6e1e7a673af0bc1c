#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

/// The signed-in user's settings sheet: feedback, sign-out, account deletion and the about page. Feedback and sign-out
/// wait until the sheet has slid away; the other two replace it at once. No data.
class SettingPanel final : public UIBase {
public:
    /// Slides the sheet out, hides it, then runs `act`, which must not be owned by the sheet.
    void Close(Action act = {});

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void Replace(void (*open)());

    ui::Item _panel;
    Vec2 _moveStartPos{0, -900};
    Vec2 _moveTargetPos{0, 0};
};

}  // namespace vantoro
