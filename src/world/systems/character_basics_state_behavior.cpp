/*
 * Drives two separate effects on each frame. For the heart, a running avatar's positions go into
 * its gesture record, whose verdict adds or removes the heart component; that component doubles as
 * the record of what was last reported, so a status is sent only on a change. For the footprints,
 * the distance walked since the last print decides, whatever the animation state.
 */
#include "world/systems/character_basics_state_behavior.h"

#include "framework/core/vantoro.h"
#include "session/net/net.h"
#include "world/components/appear_heart_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/foot_print_com.h"
#include "world/components/player_gesture_com.h"

namespace vantoro {
namespace {

constexpr int EFFECT_BLOCK = 3;
constexpr int HEART_KEY = 1;

}  // namespace

bool CharacterBasicsStateBehavior::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<FootPrintCom>() || entity.HasComponent<PlayerGestureCom>() ||
           entity.HasComponent<AppearHeartCom>();
}

void CharacterBasicsStateBehavior::Update(const EntitySet& entities) {
    for (auto& avatar : entities) {
        ShowRoteatEffect(avatar);
        ShowPrintEffect(avatar);
    }
}

void CharacterBasicsStateBehavior::ShowRoteatEffect(IEntity& avatar) {
    auto* gesture = avatar.GetComponent<PlayerGestureCom>();
    if (!gesture) return;
    const auto* animation = avatar.GetComponent<CharacterAniCom>();
    if (animation && animation->AniState() == CharacterAnimEnum::run) {
        gesture->PushPoint(avatar.GetSceneObject().Position());
        EffectShow(*gesture, avatar.GetSceneObject(), avatar);
        return;
    }
    // Points gathered before a stop must not count towards a loop in the next run.
    gesture->ResetInfo();
    EffectHide(avatar);
}

void CharacterBasicsStateBehavior::EffectShow(const PlayerGestureCom& gesture, SceneObject& parent, IEntity& avatar) {
    // When the gesture calls for neither opening nor closing, the heart stays as it is.
    if (gesture.IsOpenEffect()) {
        if (avatar.HasComponent<AppearHeartCom>()) return;
        avatar.AddComponent<AppearHeartCom>().EffectShow(parent);
        SendPlayerStatus(avatar, EFFECT_BLOCK, HEART_KEY, 1);
    } else if (gesture.IsColseEffect()) {
        EffectHide(avatar);
    }
}

void CharacterBasicsStateBehavior::EffectHide(IEntity& avatar) {
    // Runs on each frame that the avatar is not running; without this check each of them would
    // send a status.
    if (!avatar.HasComponent<AppearHeartCom>()) return;
    avatar.RemoveComponent<AppearHeartCom>();
    SendPlayerStatus(avatar, EFFECT_BLOCK, HEART_KEY, 0);
}

void CharacterBasicsStateBehavior::SendPlayerStatus(const IEntity& avatar, int kind, int key, int isOpen) {
    msg::MsgStatusReq request;
    request.mutable_req()->set_uid(avatar.NetID());
    auto& block = *request.mutable_ssb();
    block.set_ssbtype(kind);
    block.set_key(key);
    block.set_value(isOpen);
    block.set_originid(avatar.NetID());
    // The handler is empty: the heart has already changed locally and does not wait for the reply.
    Vantoro::Init().Net->SendAndListen<msg::MsgStatusResp>(request, this, [] {});
}

void CharacterBasicsStateBehavior::ShowPrintEffect(IEntity& avatar) {
    auto* print = avatar.GetComponent<FootPrintCom>();
    if (!print || !print->IsEmitPoint) return;
    const auto& body = avatar.GetSceneObject();
    // A step of exactly `PrintDelta` leaves no print yet; it has to be longer.
    if (glm::distance(print->LastEmitPoint, body.Position()) <= FootPrintCom::PrintDelta) return;
    // `PrintDir` is the side: 1 puts the print `PrintGap` to the right of the body, and the flip
    // to -1 puts the next one as far to the left.
    const Vec3 at = body.Position() + body.Right() * FootPrintCom::PrintGap * static_cast<float>(print->PrintDir);
    print->PrintDir = -print->PrintDir;
    // Without its emitter, such as when its template could not be loaded, the print is passed over.
    if (auto* effect = print->FootPrintEffect.Get()) effect->Emit(at, body.EulerAngles().y);
    // The body's place and not the print's, so the sideways shift does not enter the next
    // distance. It moves on without an emitter too, as the side does.
    print->LastEmitPoint = body.Position();
}

}  // namespace vantoro
