#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

/// The transition between two spaces: a mask that closes around the user's portrait and opens on the new space. It
/// starts open, and is driven by `BlackMaskEvent` alone.
class BlackMaskPanel final : public UIBase {
    void OnInit() override;
    /// Takes the place of an animation that is still running, and of its action.
    void SetStatus(bool i, const Action& act);
    void RefreshAvatar();
    Routine ShrinkPortrait();
    Routine GrowPortrait();

    ui::Item _mask;
    ui::Item _avatar;
    int _modelId = -1;
    Action tweenEndAct;
};

}  // namespace vantoro
