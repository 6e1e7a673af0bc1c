#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "framework/ui/ui_base.h"
#include "world/components/foot_ball_field_com.h"

namespace vantoro {

/// The choice of a side at the pitch's entry point. A side with three players is not offered, and a full pitch
/// closes the panel with a toast; the server decides whether the join succeeds.
class ConfirmFootBallPanel final : public UIBase {
public:
    /// Of the side buttons, while both or one of them show.
    static constexpr Vec2 RED_PLACE{126, 63};
    static constexpr Vec2 BLUE_PLACE{-126, 63};
    static constexpr Vec2 ALONE_PLACE{0, 63};
    static constexpr int SIDE_SIZE = 3;
    /// A second tap within this time does nothing.
    static constexpr float LOCK_SECONDS = 2;

private:
    void OnInit() override;
    void OnHide() override;

    void Choose(bool red);
    void SetSidesInteractable(bool interactable) const;
    Routine UnlockLater();

    ui::Item _bg;
    ui::Button _redBtn;
    ui::Button _blueBtn;
    ui::Button _closeBtn;
    ui::Button _closeBgBtn;
    std::shared_ptr<FootBallFieldCom::Team> _teamDic;
    RoutineHandle _waitLockBtn;
};

}  // namespace vantoro
