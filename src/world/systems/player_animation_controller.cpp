/*
 * Joins two sources of animation states into one path to the server. Joystick signals set the
 * avatar's state and fire an AnimStatusReqEvent, while the seat code fires that event by itself.
 * The subscription made in Start receives both and sends them as a status message, whose reply
 * code selects the success or the failure action.
 */
#include "world/systems/player_animation_controller.h"

#include "framework/core/events/event_component.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/net/net.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/game_joystick.h"

namespace vantoro {
namespace {

/// A block about an animation.
constexpr int ANIM_BLOCK_TYPE = 2;

}  // namespace

void PlayerAnimationController::Start() {
    BasePlayerController::Start();
    _animStatusReqEvent = Vantoro::Init().Event->Subscribe<AnimStatusReqEvent>(
        this, [this](const AnimStatusReqEvent& request) { SendPlayerStatus(request); });
}

void PlayerAnimationController::Destroy() {
    BasePlayerController::Destroy();
    // Has to run before the subscription is released below: the idle state reaches the server
    // through this class's own AnimStatusReqEvent handler.
    OnAnimationChange(CharacterAnimEnum::idle);
    std::exchange(_animStatusReqEvent, {})();
}

void PlayerAnimationController::PlayerUpdate(IEntity& /*player*/) {
    // The joystick may appear later than Start, so each update looks for it until it is found. The
    // stored reference then keeps the two handlers from being added again.
    if (_joystick) return;
    auto* holder = GameJoystick::Init();
    if (!holder || !holder->Joystick) return;
    _joystick = holder->Joystick;
    _joystick->moveEnded.Add(this, [this] { OnAnimationChange(CharacterAnimEnum::idle); });
    _joystick->moveStarted.Add(this, [this] { OnAnimationChange(CharacterAnimEnum::run); });
}

void PlayerAnimationController::OnAnimationChange(CharacterAnimEnum state) {
    auto* player = Player();
    if (!player || player->HasComponent<ChairPosCom>()) return;
    player->GetComponent<CharacterAniCom>()->SetAniState(state);
    SendPlayerStatus(state);
}

void PlayerAnimationController::SendPlayerStatus(CharacterAnimEnum state) {
    // Goes through the event instead of calling the other overload, so it is sent just while the
    // subscription lives.
    Vantoro::Init().Event->FireNow(AnimStatusReqEvent::ForState(_playerEntity->NetID(), state));
}

void PlayerAnimationController::SendPlayerStatus(const AnimStatusReqEvent& request) {
    msg::MsgStatusReq status;
    status.mutable_req()->set_uid(request.UID);
    auto& block = *status.mutable_ssb();
    block.set_ssbtype(ANIM_BLOCK_TYPE);
    block.set_key(static_cast<int>(request.CharacterAnimBasicsEnum));
    block.set_value(request.IsPlay);
    block.set_originid(request.UID);
    block.set_targetid(request.SeatID);
    block.set_extraint(request.SeatIndex);
    // The root hears the reply, so that a refusal is still shown after the space has been left.
    auto& root = Vantoro::Init();
    root.Net->SendAndListen<msg::MsgStatusResp>(
        status, &root,
        [success = request.SeatSuccessAct, fail = request.SeatFaileAct](const msg::MsgStatusResp& reply) {
            // Codes other than 200 count as a refusal: the error is shown first, then the failure
            // action runs. Either action may be empty, hence the checks.
            if (reply.codemsg().code() == 200) {
                if (success) success();
                return;
            }
            Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
            if (fail) fail();
        });
}

}  // namespace vantoro
