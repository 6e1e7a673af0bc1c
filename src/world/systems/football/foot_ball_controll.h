#pragma once

#include <string>

#include "engine/core/routine.h"
#include "framework/core/ecs/system.h"
#include "framework/core/release_handle.h"

namespace msg {
class MsgSoccerBallPush;
class MsgSoccerGoalPush;
class ballTrail;
}  // namespace msg

namespace vantoro {

struct FootBallCom;

/// The football's logic: makes the ball on the first path that the server pushes, queues each path for playing, and
/// after a goal parks the ball, plays the effect at the goal's end and ends the show 5 s later. The server computes
/// every path; the client never moves the ball by itself. Owned by the world of a space. Main thread.
class FootBallControll final : public BaseController {
public:
    static constexpr char FootBallName[] = "soccerball";
    static constexpr char GOAL_TOAST[] = "球进了!";
    static constexpr float RESET_SECONDS = 5;

    bool IsCareEntity(const IEntity& entity) const override;
    void Start() override;
    void Destroy() override;

    /// Makes the ball at the point, unless it exists already.
    static void CreateBall(const std::string& uid, const msg::ballTrail& ballTrail);

private:
    void SoccerBallPush(const msg::MsgSoccerBallPush& push);
    void SoccerGoalPush(const msg::MsgSoccerGoalPush& push);
    static Routine ResetFootBall(Ref<FootBallCom> com);

    UnListen _soccerBallPushListen;
    UnListen _soccerGoalPushListen;
    /// Goal-side thresholds on the ball's z.
    float _upEffectPos = 50;
    float _downEffectPos = 45;
    RoutineHandle _resetFootBall;
};

}  // namespace vantoro
