/*
 * Offers the sides that still have room and passes the user's choice on as an event. OnInit counts
 * the team handed over at opening and lays out the buttons once, so later joins do not change what
 * is shown. A tap locks both sides for a while, whatever the answer.
 */
#include "world/screens/confirm_foot_ball_panel.h"

#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"

namespace vantoro {

void ConfirmFootBallPanel::OnInit() {
    _teamDic = Data<std::shared_ptr<FootBallFieldCom::Team>>("teamData");
    _bg = Bind<ui::Item>("bg");
    _redBtn = Bind<ui::Button>("redBtn");
    _blueBtn = Bind<ui::Button>("blueBtn");
    _closeBtn = Bind<ui::Button>("closeBtn");
    _closeBgBtn = Bind<ui::Button>("closeBgBtn");

    int red = 0;
    int blue = 0;
    // The conditional picks the counter itself, not its value. Three red players and one blue give
    // red 3 and blue 1, so only the blue button is left, in the middle.
    for (const auto& [_, player] : *_teamDic) ++(player->IsRed ? red : blue);
    if (red >= SIDE_SIZE && blue >= SIDE_SIZE) {
        Vantoro::Init().UIToast->Toast("球场已满,过一会再来吧!");
        return Close();
    }
    if (red >= SIDE_SIZE) {
        _redBtn.SetActive(false);
        _blueBtn.SetAnchoredPosition(ALONE_PLACE);
    } else if (blue >= SIDE_SIZE) {
        _blueBtn.SetActive(false);
        _redBtn.SetAnchoredPosition(ALONE_PLACE);
    } else {
        _redBtn.SetAnchoredPosition(RED_PLACE);
        _blueBtn.SetAnchoredPosition(BLUE_PLACE);
    }
    _bg.SetActive(true);
    _closeBtn.OnClick(this, &ConfirmFootBallPanel::Close);
    _closeBgBtn.OnClick(this, &ConfirmFootBallPanel::Close);
    _redBtn.OnClick(this, [this] { Choose(true); });
    _blueBtn.OnClick(this, [this] { Choose(false); });
}

void ConfirmFootBallPanel::OnHide() {
    UIBase::OnHide();
    // Stopped first, so that a pending unlock cannot touch the buttons after the panel has been
    // hidden.
    _waitLockBtn.Stop();
    if (!_bg) return;
    _bg.SetActive(false);
    SetSidesInteractable(true);
    _redBtn.SetAnchoredPosition(RED_PLACE);
    _blueBtn.SetAnchoredPosition(BLUE_PLACE);
}

void ConfirmFootBallPanel::Choose(bool red) {
    SetSidesInteractable(false);
    // The handle is stored before the event goes out, so OnHide can stop the timer even if a
    // handler closes the panel.
    _waitLockBtn = vantoro::StartRoutine(this, UnlockLater());
    Vantoro::Init().Event->FireNow(
        EQSoccerGroundReqEvent{.UID = AccountManager::Instance().Uid(), .IsEnter = true, .IsRed = red});
}

void ConfirmFootBallPanel::SetSidesInteractable(bool interactable) const {
    _redBtn.SetInteractable(interactable);
    _blueBtn.SetInteractable(interactable);
}

Routine ConfirmFootBallPanel::UnlockLater() {
    co_await Seconds(LOCK_SECONDS);
    SetSidesInteractable(true);
}

}  // namespace vantoro
