#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/release_handle.h"

namespace msg {
class MsgSoccerHitResp;
}

namespace vantoro {

/// On the football's touch volume: the own avatar running into the ball tells the server where the avatar stands,
/// and the server answers with the ball's new path.
class FootBallTrigger final : public Behaviour {
public:
    /// The point is the avatar's, not the ball's.
    void SoccerHitReq(Vec3 point);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    static void SoccerHitResp(const msg::MsgSoccerHitResp& reply);

    UnListen _soccerHitRespListen;
};

}  // namespace vantoro
