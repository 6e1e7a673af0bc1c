/*
 * Puts one button over a world point, with a caption and icon chosen by the kind of point, and
 * acts on a press by that same kind. `OnInit` reads the target before the first placement, and
 * `LateUpdate` repeats `PlaceButton` while `_isInit` holds. `OnHide` stops that and also hides
 * `ConfirmFootBallPanel` if it is open.
 */
#include "social/prompts/player_interaction_panel.h"

#include "engine/render/camera.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "session/account/account_manager.h"
#include "world/screens/confirm_foot_ball_panel.h"

namespace vantoro {
namespace {

struct Look {
    const char* caption;
    const char* icon;
};

// `isEnter` matters only at the pitch, where true gives the "ball" look and false the "door" look.
// `Nil` ends in the empty pair. The pointers stay valid after the return because they point to
// string literals.
Look LookOf(InteractionObj kind, bool isEnter) {
    switch (kind) {
        case InteractionObj::FootBall:
            return isEnter ? Look{"上场踢球", "ball"} : Look{"离开球场", "door"};
        case InteractionObj::Celebrity:
            return {"明星榜", "star"};
        case InteractionObj::Chair:
            return {"坐下", "seat"};
        case InteractionObj::Nil:
            break;
    }
    return {"", ""};
}

}  // namespace

void PlayerInteractionPanel::OnInit() {
    _targetPos = Data<Vec3>("ObjectPos");
    _interactionObj = Data<InteractionObj>("InteractionObj");
    // Without "IsEnter" the pitch button offers the way out.
    _isEnter = TryData<bool>("IsEnter").value_or(false);
    _enterBtn = Bind<ui::Button>("enterBtn");
    const auto [caption, icon] = LookOf(_interactionObj, _isEnter);
    _enterBtn.SetText(caption);
    _enterBtn.Set("icon", std::string(icon));
    // Placed before it is activated, so that with a camera present it does not first appear
    // elsewhere.
    PlaceButton();
    _enterBtn.SetActive(true);
    AutoClear(_enterBtn.Clicked(), _eventGroup).Add(this, &PlayerInteractionPanel::EnterBtnOnClick);
    _isInit = true;
}

void PlayerInteractionPanel::OnHide() {
    UIBase::OnHide();
    _isInit = false;
    auto& ui = *Vantoro::Init().UIRoot;
    if (ui.GetTargetPanelIsOpen<ConfirmFootBallPanel>()) ui.Hide<ConfirmFootBallPanel>();
}

void PlayerInteractionPanel::LateUpdate() {
    if (_isInit) PlaceButton();
}

void PlayerInteractionPanel::PlaceButton() const {
    const auto* camera = Camera::Main();
    // Without a main camera the button keeps its last place until a later frame finds one.
    if (!camera) return;
    const Vec3 screen = camera->WorldToScreen(_targetPos);
    _enterBtn.SetScreenPosition({screen.x, screen.y});
}

void PlayerInteractionPanel::EnterBtnOnClick() {
    auto& bus = *Vantoro::Init().Event;
    switch (_interactionObj) {
        case InteractionObj::FootBall:
            // The same flag chose the caption in `LookOf`, so the press does what the button says.
            if (_isEnter) {
                bus.FireNow(EnterFootBallSelectTeamEvent{});
            } else {
                bus.FireNow(FootBallMoveLockEvent{.IsLock = true});
                bus.FireNow(
                    EQSoccerGroundReqEvent{.UID = AccountManager::Instance().Uid(), .IsEnter = false, .IsRed = false});
            }
            break;
        case InteractionObj::Celebrity:
            // `class` names the panel type in place, without a header for it.
            Vantoro::Init().UIRoot->Show<class CelebrityPanel>();
            break;
        case InteractionObj::Chair:
            Close();
            break;
        case InteractionObj::Nil:
            break;
    }
}

}  // namespace vantoro
