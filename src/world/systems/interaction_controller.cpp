/*
 * Takes the own avatar into and out of a seat, one server round trip for each way. PlayerSeat and
 * PlayerStand fire an AnimStatusReqEvent that carries a success and a refusal action;
 * PlayerAnimationController sends it on and runs one of the two when the reply comes. ChairPosCom
 * on the avatar is the record of being seated: the success action of sitting fills it, the way up
 * reads it and removes it at the end. The joystick is listened to from sitting down until the user
 * agrees to stand, and again if the server refuses.
 */
#include "world/systems/interaction_controller.h"

#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "session/account/account_manager.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/game_joystick.h"
#include "world/components/interaction_info_com.h"
#include "world/components/trigger_com.h"
#include "world/systems/player_motion_detection_controller.h"

namespace vantoro {
namespace {

// Null while there is no holder or the holder has no joystick, so callers check the result.
ui::Joystick* SceneJoystick() {
    auto* holder = GameJoystick::Init();
    return holder ? holder->Joystick.Get() : nullptr;
}

IEntity* Player() {
    auto* world = Vantoro::Init().EcsWorld.Get();
    return world ? world->GetPlayerEntity() : nullptr;
}

const std::string& MyUid() {
    return AccountManager::Instance().AccountInfo.uid();
}

}  // namespace

void InteractionController::Start() {
    _unSubscribesList.push_back(
        Vantoro::Init().Event->Subscribe<PlayerSeatEvent>(this, &InteractionController::PlayerSeat));
}

void InteractionController::Destroy() {
    // The list is emptied before the handles run, so a second Destroy finds nothing left to
    // release.
    for (const auto& release : std::exchange(_unSubscribesList, {})) release();
    StopListeningToJoystick();
}

void InteractionController::PlayerSeat(const PlayerSeatEvent& playerSeatEvent) {
    const auto seat = playerSeatEvent.ObjectInteractions;
    if (!seat) return;
    const int group = playerSeatEvent.SeatIndex;
    // Runs when the reply arrives, not at the tap, so seat and group are captured by value and the
    // avatar is looked up afresh.
    const Action seated{this, [this, seat, group] {
                            auto* player = Player();
                            if (!player) return;
                            // The server has the avatar seated now, whatever is left of the seat here: it sits, and
                            // the next move of the joystick offers to stand up. Without its seat point it sits where
                            // it is, which is where the server last heard of it.
                            auto& chair = player->AddComponent<ChairPosCom>();
                            // From here on the avatar counts as seated:
                            // PlayerAnimationController::OnAnimationChange returns early while the
                            // component is there, so a drag of the joystick cannot replace the
                            // seated pose with the walk.
                            chair.InteractionID = seat->ID;
                            chair.GrounpID = group;
                            chair.IsChat = seat->IsChat;
                            auto& animation = *player->GetComponent<CharacterAniCom>();
                            animation.SetAniState(CharacterAnimEnum::sit);
                            // The state sit does not say which pose to take; the style of the seat
                            // adds that.
                            animation.ChangeInteractionAnim(seat->Style);
                            auto& bus = *Vantoro::Init().Event;
                            const auto point = std::ranges::find(seat->GrounpPoints, group, &GrounpPoint::GrounpID);
                            if (point != seat->GrounpPoints.end() && point->SeatPoint) {
                                bus.FireNow(ConstraintPlayPosEvent{.ConstraintPos = point->SeatPoint->Position(),
                                                                   .ConstraintObjects = ConstraintObject::Player,
                                                                   .ConstraintRot = point->SeatPoint->EulerAngles()});
                                // Fired after the constraint, so that the seat's position has
                                // already been announced when the push is asked for.
                                bus.FireNow(PushPlayerPosEvent{});
                            }
                            bus.FireNow(InteraciontOffsetEvent{.UID = MyUid(), .Offset = seat->Offsets});
                            if (seat->IsChat) bus.FireNow(ClearTeamRoomInfoCommand{});
                            ListenToJoystick();
                        }};
    // The buttons closed with the tap, and a refused avatar still stands by the seat: its volume counts as entered
    // afresh on the next step, which offers the seats that are free again.
    const Action refused{this, [] {
                             auto* player = Player();
                             if (auto* triggers = player ? player->GetComponent<TriggerCom>() : nullptr) {
                                 triggers->ChangTrigger(PlayerMotionDetectionController::INTERACTION_LAYER, false,
                                                        nullptr);
                             }
                         }};
    // The avatar is left as it is until the server has answered; both actions travel with the
    // event.
    Vantoro::Init().Event->FireNow(
        AnimStatusReqEvent::ForSeat(MyUid(), CharacterAnimEnum::sit, seat->ID, group, seated, refused));
}

void InteractionController::SeatJoystickMove() {
    const auto* player = Player();
    // A move that arrives when the avatar is gone or no longer seated asks nothing.
    if (!player || !player->HasComponent<ChairPosCom>()) return;
    auto& ui = *Vantoro::Init().UIRoot;
    // One drag can report many moves, so a panel that is already open is left alone.
    if (ui.GetTargetPanelIsOpen<class InteractionHintPanel>()) return;
    ui.Show<class InteractionHintPanel>(
        {{"yesAct", Action{this, &InteractionController::PlayerStand}}, {"closeAct", Action{}}, {"showText", "站起?"}});
}

void InteractionController::PlayerStand() {
    // Dropped before the request goes out, so that moves made during the wait do not bring the
    // question back. The refusal action starts listening again.
    StopListeningToJoystick();
    const auto* player = Player();
    const auto* chair = player ? player->GetComponent<ChairPosCom>() : nullptr;
    if (!chair) return;
    // Copied out of the component, because the reply comes later, when the component may have
    // changed or gone.
    const std::string seatId = chair->InteractionID;
    const int group = chair->GrounpID;
    const bool isChat = chair->IsChat;
    const Action stood{this, [seatId, group, isChat] {
                           auto* avatar = Player();
                           if (!avatar) return;
                           // The server has the avatar standing now, whatever is left of the seat here: it stands up
                           // and the joystick is the user's again. Without a stand point it stands where it sat.
                           auto* seatEntity = Vantoro::Init().EcsWorld->GetEntityByNetID(seatId);
                           const auto* info = seatEntity ? seatEntity->GetComponent<InteractionInfoCom>() : nullptr;
                           // The seat's entity, its component or its point info may be absent by
                           // now. The null is carried on to standPoint, and the avatar's own
                           // position then takes its place.
                           const auto* seat =
                               info && info->PointInfo ? info->PointInfo->objectInteractions.get() : nullptr;
                           const bool known = seat && group >= 0 && group < std::ssize(seat->GrounpPoints);
                           const auto* standPoint = known ? seat->GrounpPoints[group].StandPoint.Get() : nullptr;
                           const Vec3 stand = standPoint ? standPoint->Position() : avatar->GetSceneObject().Position();
                           auto& animation = *avatar->GetComponent<CharacterAniCom>();
                           animation.SetAniState(CharacterAnimEnum::idle);
                           animation.ChangeInteractionAnim(InteractionStyle::None);
                           auto& bus = *Vantoro::Init().Event;
                           // The height is dropped: a stand point at (4, 0.5, 2) puts the avatar
                           // at (4, 0, 2), with its rotation set back to zero.
                           bus.FireNow(ConstraintPlayPosEvent{.ConstraintPos = {stand.x, 0, stand.z},
                                                              .ConstraintObjects = ConstraintObject::Player,
                                                              .ConstraintRot = Vec3(0)});
                           bus.FireNow(PushPlayerPosEvent{});
                           // Takes back the offset of the seat that was announced on sitting down.
                           bus.FireNow(InteraciontOffsetEvent{.UID = MyUid(), .Offset = Vec2(0)});
                           if (isChat) bus.FireNow(ClearTeamRoomInfoCommand{});
                           // Has to come before moveEnded below: PlayerAnimationController answers
                           // that signal with the idle state, but ignores it while ChairPosCom is
                           // still on the avatar.
                           avatar->RemoveComponent<ChairPosCom>();
                           if (auto* joystick = SceneJoystick()) {
                               joystick->moveEnded();
                               joystick->Hide();
                           }
                       }};
    const Action refused{this, [this] { ListenToJoystick(); }};
    Vantoro::Init().Event->FireNow(
        AnimStatusReqEvent::ForSeat(MyUid(), CharacterAnimEnum::idle, seatId, group, stood, refused));
}

void InteractionController::ListenToJoystick() {
    // An earlier listener is removed first, so that calling this twice still leaves a single one.
    StopListeningToJoystick();
    _joystick = SceneJoystick();
    if (auto* joystick = _joystick.Get()) {
        _joystickMove = joystick->moved.Add(this, [this](Vec2 /*direction*/) { SeatJoystickMove(); });
    }
}

void InteractionController::StopListeningToJoystick() {
    // Removal needs both the joystick and the id that Add returned. With the joystick gone there
    // is nothing to remove from, and just the two fields are reset.
    if (auto* joystick = _joystick.Get(); joystick && _joystickMove) joystick->moved.Remove(*_joystickMove);
    _joystickMove.reset();
    _joystick = nullptr;
}

}  // namespace vantoro
