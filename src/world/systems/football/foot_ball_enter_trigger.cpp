/*
 * Turns the own avatar's contacts with the volume into EnterSGRangeReqEvent, with IsEnter true on
 * the way in and false on the way out; colliders whose object lacks the "Player" tag are ignored.
 */
#include "world/systems/football/foot_ball_enter_trigger.h"

#include "engine/physics/collider.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"

namespace vantoro {
namespace {

void Tell(const Collider& other, bool isEnter) {
    if (other.Object().Tag() == "Player") Vantoro::Init().Event->FireNow(EnterSGRangeReqEvent{.IsEnter = isEnter});
}

}  // namespace

void FootBallEnterTrigger::OnTriggerEnter(Collider& other) {
    Tell(other, true);
}

void FootBallEnterTrigger::OnTriggerExit(Collider& other) {
    Tell(other, false);
}

}  // namespace vantoro
