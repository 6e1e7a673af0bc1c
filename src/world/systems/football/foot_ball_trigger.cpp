/*
 * Reports the own avatar's contact with the ball to the server and shows a toast if the hit is
 * refused. The reply listener lives from OnEnable to OnDisable, while requests are sent from
 * OnTriggerEnter without waiting for an answer.
 */
#include "world/systems/football/foot_ball_trigger.h"

#include "engine/physics/collider.h"
#include "framework/core/conversions.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"

namespace vantoro {

void FootBallTrigger::OnEnable() {
    _soccerHitRespListen = Vantoro::Init().Net->Listen<msg::MsgSoccerHitResp>(this, &FootBallTrigger::SoccerHitResp);
}

void FootBallTrigger::OnDisable() {
    // Empties the member as it releases, so no used handle is kept between disabling and enabling.
    std::exchange(_soccerHitRespListen, {})();
}

void FootBallTrigger::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag() == "Player") SoccerHitReq(other.Object().Position());
}

void FootBallTrigger::SoccerHitReq(Vec3 point) {
    msg::MsgSoccerHitReq request;
    request.mutable_req()->set_uid(AccountManager::Instance().Uid());
    request.mutable_hitpoint()->set_hitpointx(DataMapper::MapPos2Int(point.x));
    // The message's y carries world z; height is not sent.
    request.mutable_hitpoint()->set_hitpointy(DataMapper::MapPos2Int(point.z));
    Vantoro::Init().Net->Send(request);
}

void FootBallTrigger::SoccerHitResp(const msg::MsgSoccerHitResp& reply) {
    if (reply.codemsg().code() != 200) Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
}

}  // namespace vantoro
