#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

/// The actions on another user's avatar that the user tapped: a report for everyone, punishment and, in the coffee
/// shop, a place on the stage for a privileged user, and sending a visitor out of the user's own tent. Data: "UID",
/// the avatar's uid.
class CommandPanel final : public UIBase {
public:
    /// Slides the sheet away, hides it, then runs `action`, which must not be owned by the sheet.
    void Close(Action action = {});

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    /// Whether the set-up goes on.
    bool OfferForceMic();
    void OnButton(const ui::Button& button, std::function<void()> act);

    std::string _targetUid;
    ui::Item _panel;
    Vec2 _moveStartPos{0, -900};
    Vec2 _moveTargetPos{0, 0};
    ui::Text targetCharacterName;
};

}  // namespace vantoro
