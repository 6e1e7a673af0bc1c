/*
 * Turns body-state blocks into visible changes on avatars. Blocks come from a server push or from
 * a local event, and both paths meet in ChangeState, which picks an action by type, key and value.
 * A sit block either seats the avatar straight away or waits in _heldSeats, which Update goes
 * through until the seat's data appears or the avatar or seat is gone. ChairPosCom marks an avatar
 * as seated: InteractionSeat does nothing when it is present, and InteractionStand does nothing
 * when it is absent.
 */
#include "world/systems/character_basics_state_controller.h"

#include "engine/anim/animator.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"
#include "world/components/appear_heart_com.h"
#include "world/components/avatar_markers.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_model_com.h"
#include "world/components/interaction_info_com.h"

namespace vantoro {
namespace {

// Only HEART_SHOW is tested on receipt: OnHeartEffectTrigger takes every other state as a request
// to hide.
constexpr int HEART_SHOW = 4, HEART_HIDE = 5;

// Avatars and seats are both found by net id. The result is null when there is no world or no such
// entity, so callers check it before use.
IEntity* FindEntity(const std::string& netID) {
    const auto& world = Vantoro::Init().EcsWorld;
    return world ? world->GetEntityByNetID(netID) : nullptr;
}

/// The seat data of a seat's model, once the model has been linked to the seat.
ObjectInteractions* SeatDataOf(const InteractionInfoCom& seat) {
    const auto* info = seat.PointInfo.Get();
    return info && info->objectInteractions ? info->objectInteractions.get() : nullptr;
}

// The first group with a matching id wins; null means that the seat has no such group.
const GrounpPoint* GroupByID(const ObjectInteractions& seat, int id) {
    for (const auto& group : seat.GrounpPoints) {
        if (group.GrounpID == id) return &group;
    }
    return nullptr;
}

// A reference can still be set while its object is being destroyed, so both conditions are checked
// before a position is read or a component is looked up.
bool IsLiveObject(const Ref<SceneObject>& object) {
    return object && !object->IsDying();
}

}  // namespace

// The handlers look entities up by net id and do not go through this filter, which is why
// ChangeState still checks the animation and model components for null.
bool CharacterBasicsStateController::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<CharacterComponent>() && entity.HasComponent<CharacterAniCom>() &&
           entity.HasComponent<CharacterModelCom>();
}

void CharacterBasicsStateController::Start() {
    auto& root = Vantoro::Init();
    _statusPush = root.Net->Listen<msg::MsgStatusPush>(this, &CharacterBasicsStateController::OnCharacterStatusChange);
    _subscribes.push_back(
        root.Event->Subscribe<HeartEffectTriggerEvent>(this, &CharacterBasicsStateController::OnHeartEffectTrigger));
    _subscribes.push_back(
        root.Event->Subscribe<ChangeBasicsStateEvent>(this, &CharacterBasicsStateController::OnChangeBasicsState));
}

// Each exchanged or looped handle is called to end its subscription. The exchange empties the
// member before the old handle runs.
void CharacterBasicsStateController::Destroy() {
    BaseController::Destroy();
    std::exchange(_statusPush, {})();
    for (const auto& release : _subscribes) release();
    _subscribes.clear();
}

void CharacterBasicsStateController::Update(const EntitySet& /*entities*/) {
    // The iterator moves inside the body, by ++ for an entry that goes on waiting and by erase for
    // one that is finished.
    for (auto held = _heldSeats.begin(); held != _heldSeats.end();) {
        auto* avatar = FindEntity(held->first);
        auto* seat = FindEntity(held->second.targetid());
        auto* info = seat ? seat->GetComponent<InteractionInfoCom>() : nullptr;
        // Waiting makes sense only while both sides exist and the seat data is still missing. If
        // the avatar or the seat is gone, the entry is dropped below without seating anyone.
        if (avatar && info && !SeatDataOf(*info)) {
            ++held;
            continue;
        }
        // This copies the entry. References into the map would dangle after the erase on the next
        // line, yet uid and block are still needed for seating.
        const auto [uid, block] = *held;
        held = _heldSeats.erase(held);
        if (avatar && info) InteractionSeat(uid, block, *avatar);
    }
}

void CharacterBasicsStateController::OnCharacterStatusChange(const msg::MsgStatusPush& push) {
    // Only this path leaves out the own uid. OnChangeBasicsState has no such test, so a local
    // event can change the own avatar too.
    if (push.uid() == AccountManager::Instance().Uid()) return;
    ChangeState(push.uid(), push.ssb());
}

void CharacterBasicsStateController::OnChangeBasicsState(const ChangeBasicsStateEvent& event) {
    ChangeState(event.UID, event.Ssb);
}

void CharacterBasicsStateController::ChangeState(const std::string& uid, const msg::simpleSyncBlock& block) {
    auto* avatar = FindEntity(uid);
    if (!avatar) return VantoLog::error("statusPush 拿不到指定uid:" + uid + "实体");
    auto* ani = avatar->GetComponent<CharacterAniCom>();
    auto* model = avatar->GetComponent<CharacterModelCom>();

    // The number comes from the message and may match no enumerator; such a block falls through
    // the switch and changes nothing.
    switch (SimpleSyncBlockType{block.ssbtype()}) {
        case SimpleSyncBlockType::Effect:
            // A heart block with value 0 hides the heart and any other value shows it. The work is
            // done in OnHeartEffectTrigger, which Start subscribed to this event.
            if (block.key() != static_cast<int>(SSbEffectEnum::Heart)) return;
            return Vantoro::Init().Event->FireNow(
                HeartEffectTriggerEvent{.UID = uid, .State = block.value() != 0 ? HEART_SHOW : HEART_HIDE});
        case SimpleSyncBlockType::Anim:
            if (block.key() != static_cast<int>(CharacterAnimBasicsEnum::BasicsAnim) || !ani) return;
            switch (CharacterAnimEnum{block.value()}) {
                case CharacterAnimEnum::sit:
                    return Sit(uid, block, *avatar);
                case CharacterAnimEnum::run:
                    // While IsIdle is false, CharacterMoveBehavior::PlayerPosCompensate returns
                    // early, so it does not switch a running avatar to the idle animation.
                    ani->IsIdle = false;
                    ani->SetAniState(CharacterAnimEnum::run);
                    return;
                // The held sit block has to go first. Otherwise Update would seat the avatar once
                // the model arrived, after it had already stood up.
                case CharacterAnimEnum::idle:
                    // Standing up, whether or not the seat had come by then.
                    _heldSeats.erase(uid);
                    if (auto* seat = FindEntity(block.targetid()); seat && seat->HasComponent<InteractionInfoCom>()) {
                        InteractionStand(uid, block, *avatar);
                    }
                    // The flag alone plays nothing. CharacterMoveBehavior sets the idle animation
                    // after its short delay, provided that PrognosisMove is set as well.
                    ani->IsIdle = true;
                    return;
            }
            return;
        case SimpleSyncBlockType::Online:
            // Value 0 gives the normal look and any other value the transparent one.
            if (block.key() != ONLINE_BUSY_KEY || !model) return;
            model->ModelState = block.value() != 0 ? CharacterModelCom::ModelStateEnum::Transparent
                                                   : CharacterModelCom::ModelStateEnum::Normal;
            return;
    }
}

void CharacterBasicsStateController::Sit(const std::string& uid, const msg::simpleSyncBlock& block, IEntity& avatar) {
    // A seat that the space does not have is passed over.
    auto* seat = FindEntity(block.targetid());
    if (!seat) return;
    auto* info = seat->GetComponent<InteractionInfoCom>();
    if (!info) return VantoLog::error("interInfoCom == null");
    if (!SeatDataOf(*info)) {
        // Keyed by uid, so a newer sit block replaces the one that waits: an avatar sent to seat A
        // and then to seat B, both without models, is tried on B only.
        _heldSeats[uid] = block;
        return;
    }
    InteractionSeat(uid, block, avatar);
}

void CharacterBasicsStateController::InteractionSeat(const std::string& uid, const msg::simpleSyncBlock& block,
                                                     IEntity& avatar) {
    // An avatar that is already seated keeps its seat; a further sit block has no effect until
    // InteractionStand has removed the component.
    if (avatar.HasComponent<ChairPosCom>()) return;
    auto* seat = FindEntity(block.targetid());
    auto* info = seat ? seat->GetComponent<InteractionInfoCom>() : nullptr;
    auto* seatData = info ? SeatDataOf(*info) : nullptr;
    const auto* group = seatData ? GroupByID(*seatData, block.extraint()) : nullptr;
    // A group that the seat does not have is passed over, and so is one whose place is missing from the model.
    if (!group || !IsLiveObject(group->SeatPoint)) return;

    // InteractionStand looks for this record by uid before it moves the avatar off the seat.
    info->AddSeatPlayer(uid, {.SeatIndex = block.extraint(), .InteractionData = {.ID = block.targetid()}});
    auto& bus = *Vantoro::Init().Event;
    // CharacterMoveController::ConstraintCharacterPos answers this by emptying the pose queues as
    // well as placing the avatar, so no walk from before sitting is left over.
    bus.FireNow(ConstraintPlayPosEvent{.ConstraintPos = group->SeatPoint->Position(),
                                       .ConstraintObjects = ConstraintObject::Character,
                                       .UID = uid,
                                       .ConstraintRot = group->SeatPoint->EulerAngles()});
    bus.FireNow(InteraciontOffsetEvent{.UID = uid, .Offset = seatData->Offsets});
    // From here CharacterMoveBehavior::IsCareEntity rejects the avatar, which keeps queued poses
    // from walking it off the seat.
    auto& chair = avatar.AddComponent<ChairPosCom>();
    chair.InteractionID = block.targetid();
    chair.GrounpID = block.extraint();
    if (auto* ani = avatar.GetComponent<CharacterAniCom>()) ani->ChangeInteractionAnim(seatData->Style);
}

void CharacterBasicsStateController::InteractionStand(const std::string& uid, const msg::simpleSyncBlock& block,
                                                      IEntity& avatar) {
    if (!avatar.HasComponent<ChairPosCom>()) return;
    avatar.RemoveComponent<ChairPosCom>();

    auto* seat = FindEntity(block.targetid());
    auto* info = seat ? seat->GetComponent<InteractionInfoCom>() : nullptr;
    // When the seat has no record of this uid, placing and offset are skipped, but the animation
    // is still reset below.
    if (info && info->CurSeatPlayerInfo.contains(uid)) {
        // The group by its place in the list, where sitting down looks for its id.
        const auto* seatData = SeatDataOf(*info);
        const auto index = static_cast<std::size_t>(block.extraint());
        // With two groups, 0 and 1 select one, while 2 or -1 leaves group null and the avatar
        // where it is.
        const GrounpPoint* group = seatData && block.extraint() >= 0 && index < seatData->GrounpPoints.size()
                                       ? &seatData->GrounpPoints[index]
                                       : nullptr;
        auto& bus = *Vantoro::Init().Event;
        if (group && IsLiveObject(group->StandPoint)) {
            const Vec3 stand = group->StandPoint->Position();
            // Only x and z of the stand point are used: (3, 0.4, -1) puts the avatar at (3, 0,
            // -1), on the ground.
            bus.FireNow(ConstraintPlayPosEvent{.ConstraintPos = {stand.x, 0, stand.z},
                                               .ConstraintObjects = ConstraintObject::Character,
                                               .UID = uid,
                                               .ConstraintRot = Vec3(0)});
        }
        // Outside the check for a stand point, so the seat's offset is cleared even when the
        // avatar cannot be moved.
        bus.FireNow(InteraciontOffsetEvent{.UID = uid, .Offset = Vec2(0)});
        info->RemoveSeatPlayer(uid);
    }

    if (auto* ani = avatar.GetComponent<CharacterAniCom>()) ani->ChangeInteractionAnim(InteractionStyle::None);
    auto* model = avatar.GetComponent<CharacterModelCom>();
    // The body may be absent or dying, in which case there is no animator to reset.
    if (!model || !IsLiveObject(model->body)) return;
    if (auto* animator = model->body->GetComponentInChildren<Animator>()) animator->Play("Idle");
}

void CharacterBasicsStateController::OnHeartEffectTrigger(const HeartEffectTriggerEvent& event) {
    auto* avatar = FindEntity(event.UID);
    if (!avatar) return;
    if (event.State == HEART_SHOW) return EffectShow(*avatar);
    EffectHide(*avatar);
}

void CharacterBasicsStateController::EffectShow(IEntity& avatar) {
    // One heart component per avatar: a repeated show leaves the existing one alone.
    if (avatar.HasComponent<AppearHeartCom>()) return;
    avatar.AddComponent<AppearHeartCom>().EffectShow(avatar.GetSceneObject());
}

void CharacterBasicsStateController::EffectHide(IEntity& avatar) {
    if (avatar.HasComponent<AppearHeartCom>()) avatar.RemoveComponent<AppearHeartCom>();
}

}  // namespace vantoro
