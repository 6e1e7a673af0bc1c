/*
 * Switches the goal effects by activating and deactivating scene objects. Configure binds the four
 * objects, Awake subscribes ShowEffect to FootBallEffectEvent, and each event starts one timer
 * that turns the lit pair off again. OnDestroy ends the subscription.
 */
#include "world/systems/football/foot_ball_field.h"

#include "engine/scene/fields.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"

namespace vantoro {
namespace {

/// An effect that the scene does not have is left out.
void Play(const Ref<SceneObject>& effect, bool play) {
    if (auto* object = effect.Get()) object->SetActive(play);
}

}  // namespace

void FootBallField::Configure(const Fields& fields) {
    _upRightEffect = fields["_upRightEffect"].Object();
    _upLeftEffect = fields["_upLeftEffect"].Object();
    _belowRightEffect = fields["_belowRightEffect"].Object();
    _belowLefEffect = fields["_belowLefEffect"].Object();
}

void FootBallField::Awake() {
    _effectUnSubscribe = Vantoro::Init().Event->Subscribe<FootBallEffectEvent>(this, &FootBallField::ShowEffect);
}

void FootBallField::OnDestroy() {
    std::exchange(_effectUnSubscribe, {})();
}

void FootBallField::ShowEffect(const FootBallEffectEvent& goal) {
    Play(_upRightEffect, goal.IsUpEffect);
    Play(_upLeftEffect, goal.IsUpEffect);
    Play(_belowRightEffect, !goal.IsUpEffect);
    Play(_belowLefEffect, !goal.IsUpEffect);
    // The previous timer has to go first. With goals at 0 s and 2 s at the same end, the old one
    // would switch the new burst off at 3 s instead of 5 s.
    _burst.Stop();
    _burst = vantoro::StartRoutine(this, goal.IsUpEffect ? StopLater(_upRightEffect, _upLeftEffect)
                                                         : StopLater(_belowRightEffect, _belowLefEffect));
}

// The refs are taken by value because the coroutine still uses them after the wait, when the
// caller's arguments are gone.
Routine FootBallField::StopLater(Ref<SceneObject> right, Ref<SceneObject> left) {
    co_await Seconds(BURST_SECONDS);
    Play(right, false);
    Play(left, false);
}

}  // namespace vantoro
