/*
 * Applies the server's ball paths and goals to a single ball entity with a fixed net id. A path
 * push creates the ball if needed and replaces what is queued in FootBallCom. A goal push parks
 * the ball at DefPos, enters the Goal state and starts a timed routine that returns it to Normal.
 * Both handlers look the ball up again on each call, so they keep no pointer to it between pushes.
 */
#include "world/systems/football/foot_ball_controll.h"

#include "framework/core/conversions.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"
#include "session/launch/game_space_info.h"
#include "session/net/net.h"
#include "world/components/foot_ball_com.h"
#include "world/components/place_com.h"

namespace vantoro {
namespace {

constexpr int BALL_ENTITY = 3;

struct GoalThresholds {
    float up;
    float down;
};

// The path has two coordinates only; the second becomes z, and the height is the same for every
// point.
Vec3 TrailPointOnPitch(const msg::ballTrail& point) {
    return {DataMapper::MapPos2Float(point.hitpointx()), FootBallCom::DefFootBallY,
            DataMapper::MapPos2Float(point.hitpointy())};
}

IEntity* Ball() {
    auto* world = Vantoro::Init().EcsWorld.Get();
    return world ? world->GetEntityByNetID(FootBallControll::FootBallName) : nullptr;
}

// False when there is no world, no own avatar or no place component, so the goal toast is then
// left out.
bool OwnAvatarPlays() {
    auto* world = Vantoro::Init().EcsWorld.Get();
    auto* own = world ? world->GetPlayerEntity() : nullptr;
    const auto* place = own ? own->GetComponent<PlaceCom>() : nullptr;
    return place && place->CurPlayerPlace == PlayerPlace::FootBall;
}

// The first number is the lower bound for the up effect, the second the upper bound for the down
// effect.
GoalThresholds ThresholdsHere() {
    if (GameSpaceInfo::Instance().CurrentColmarID == FootBallCom::AUTUMN_COLMAR) return {28, 23};
    return {50, 45};
}

}  // namespace

bool FootBallControll::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<FootBallCom>();
}

void FootBallControll::Start() {
    _soccerBallPushListen =
        Vantoro::Init().Net->Listen<msg::MsgSoccerBallPush>(this, &FootBallControll::SoccerBallPush);
    _soccerGoalPushListen =
        Vantoro::Init().Net->Listen<msg::MsgSoccerGoalPush>(this, &FootBallControll::SoccerGoalPush);
}

void FootBallControll::Destroy() {
    std::exchange(_soccerBallPushListen, {})();
    std::exchange(_soccerGoalPushListen, {})();
    // Ends a pending reset along with the controller.
    _resetFootBall.Stop();
}

void FootBallControll::CreateBall(const std::string& uid, const msg::ballTrail& ballTrail) {
    auto* world = Vantoro::Init().EcsWorld.Get();
    if (!world || world->GetEntityByNetID(uid)) return;
    auto* ball = world->CreateEntity(BALL_ENTITY, TrailPointOnPitch(ballTrail), uid);
    if (!ball) return;
    // Gives the component the scene object of the entity that carries it.
    if (auto* com = ball->GetComponent<FootBallCom>()) com->Ball = &ball->GetSceneObject();
}

void FootBallControll::SoccerBallPush(const msg::MsgSoccerBallPush& push) {
    // The last point is read below, which needs at least one element.
    if (push.trails().empty()) return;
    // A new ball starts at the end of the path; for an existing one the call changes nothing.
    CreateBall(FootBallName, *push.trails().rbegin());
    auto* ball = Ball();
    auto* com = ball ? ball->GetComponent<FootBallCom>() : nullptr;
    if (!com) return;
    // Paths do not add up: whatever is left of the previous one is dropped before the new one is
    // queued.
    com->ClearQueues();
    com->FrameEndPoint = TrailPointOnPitch(*push.trails().rbegin());
    // The end point has its height set to DefFootBallY, so a path that ends at the parking spot
    // can be recognised by comparison. Its points are not queued.
    if (com->FrameEndPoint == FootBallCom::DefPos) {
        // Parked: a goal that this client did not see, as it came later.
        if (com->CurFootBallState() == FootBallState::Nil && com->LastFootBallState() != FootBallState::Goal) {
            com->SetCurFootBallState(FootBallState::Goal);
        }
        return;
    }
    // A path that ends elsewhere means play has resumed, so the Goal state ends here.
    if (com->LastFootBallState() == FootBallState::Goal) com->SetCurFootBallState(FootBallState::Normal);
    for (const auto& point : push.trails()) com->BallPos.push_back(TrailPointOnPitch(point));
    for (const int frame : push.frames()) com->BallFrame.push_back(frame);
}

void FootBallControll::SoccerGoalPush(const msg::MsgSoccerGoalPush& /*push*/) {
    if (OwnAvatarPlays()) Vantoro::Init().Event->FireNow(ToastEvent{.ToastMsg = GOAL_TOAST, .IsLong = false});
    auto* ball = Ball();
    auto* com = ball ? ball->GetComponent<FootBallCom>() : nullptr;
    // A goal without a ball here shows its toast only.
    if (!com) return;
    auto& object = ball->GetSceneObject();
    // Read before the ball is parked below, since the position at the goal decides which end shows
    // the effect.
    const float z = object.Position().z;
    const auto [up, down] = ThresholdsHere();
    _upEffectPos = up;
    _downEffectPos = down;
    // With thresholds 50 and 45, z = 52 plays the up effect and z = 40 the down effect, while z =
    // 47 plays neither.
    if (z >= _upEffectPos) {
        Vantoro::Init().Event->FireNow(FootBallEffectEvent{.IsUpEffect = true});
    } else if (z <= _downEffectPos) {
        Vantoro::Init().Event->FireNow(FootBallEffectEvent{.IsUpEffect = false});
    }
    com->ClearQueues();
    com->FrameEndPoint = FootBallCom::DefPos;
    // A path of one point for one frame, so the queues agree with the parked position.
    com->BallPos.push_back(FootBallCom::DefPos);
    com->BallFrame.push_back(1);
    object.SetPosition(FootBallCom::DefPos);
    com->SetCurFootBallState(FootBallState::Goal);
    // A second goal restarts the wait: with goals at 0 s and 3 s the state returns to Normal at 8
    // s, not at 5 s.
    _resetFootBall.Stop();
    // The routine ends with the ball, should the ball go first.
    _resetFootBall = StartRoutine(com, ResetFootBall(com));
}

// Takes the reference by value, so the coroutine keeps its own copy across the wait, after the
// caller has returned.
Routine FootBallControll::ResetFootBall(Ref<FootBallCom> com) {
    co_await Seconds(RESET_SECONDS);
    com->SetCurFootBallState(FootBallState::Normal);
}

}  // namespace vantoro
