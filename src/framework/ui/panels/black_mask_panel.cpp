/*
 * Animates a mask and a portrait in opposite directions on each BlackMaskEvent. Opening scales the
 * mask up while the portrait shrinks; closing scales it down to 1 and then grows the portrait.
 * SetStatus starts the mask's tween and one routine, which times the portrait and finally calls
 * the event's action.
 */
#include "framework/ui/panels/black_mask_panel.h"

#include "engine/audio/sound.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/vantoro.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/asset_path_joint.h"

namespace vantoro {
namespace {

constexpr float OPEN_SCALE = 23;
constexpr float MASK_SECONDS = 0.5f;
constexpr float PORTRAIT_SECONDS = 0.2f;
constexpr float PAUSE_AFTER_SHRINKING_SECONDS = 0.2f;
constexpr float PAUSE_BEFORE_GROWING_SECONDS = 0.3f;

}  // namespace

void BlackMaskPanel::OnInit() {
    _mask = Bind("mask");
    _avatar = Bind("avatar");
    _mask.SetScale(OPEN_SCALE);
    _avatar.SetScale(0);
    const auto follow = [this](const BlackMaskEvent& event) { SetStatus(event.isOpen, event.ShowTweenEndAct); };
    AutoClear(Vantoro::Init().Event->Subscribe<BlackMaskEvent>(this, follow), _eventGroup);
    RefreshAvatar();
}

void BlackMaskPanel::RefreshAvatar() {
    const auto user = Vantoro::Init().GetSignedInUser();
    // Skips the texture load while the user's model is unchanged.
    if (!user || user->model == _modelId) return;
    _modelId = user->model;
    Bind<ui::Image>("portrait").SetTexture(AssetPathJoint::LoadHeadPortrait(_modelId));
}

void BlackMaskPanel::SetStatus(bool i, const Action& act) {
    RefreshAvatar();
    tweenEndAct = act;
    Active();
    if (i) PlaySound(AssetLoad::Instance().Load<Sound>("sounds/mask_open.wav"));
    _mask.ScaleTo(i ? OPEN_SCALE : 1, MASK_SECONDS);
    // The action is a shared member, already replaced above: an older routine left running would
    // call the new action too early.
    StopAllRoutines();
    StartRoutine(i ? ShrinkPortrait() : GrowPortrait());
}

Routine BlackMaskPanel::ShrinkPortrait() {
    co_await NextFrame();
    _avatar.SetScale(1);
    _avatar.ScaleTo(0, PORTRAIT_SECONDS);
    // 0.2 + 0.2 = 0.4 seconds, so the action runs shortly before the mask's 0.5 are over.
    co_await Seconds(PORTRAIT_SECONDS + PAUSE_AFTER_SHRINKING_SECONDS);
    tweenEndAct();
}

Routine BlackMaskPanel::GrowPortrait() {
    // 0.3 + 0.2 seconds match the mask's 0.5, so the action comes as it finishes closing.
    co_await Seconds(PAUSE_BEFORE_GROWING_SECONDS);
    _avatar.SetScale(0);
    _avatar.ScaleTo(1, PORTRAIT_SECONDS);
    co_await Seconds(PORTRAIT_SECONDS);
    tweenEndAct();
}

}  // namespace vantoro
