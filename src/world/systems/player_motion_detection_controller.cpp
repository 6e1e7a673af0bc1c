/*
 * Turns sphere overlaps round the avatars into enter, stay and exit actions on every fixed step.
 * For footprints, stop zones and seats, the avatar's TriggerCom remembers per layer which volume
 * it is in, and LayerTest compares that with the first hit. Portals bypass TriggerCom:
 * isGotoTrigger and confirmPanelID hold their state, which is enough because only the entity with
 * the PlayerComponent is tested for them. A portal leads to one prompt, chosen by the current
 * space and the portal's target, and stepping out of it closes whatever is open.
 */
#include "world/systems/player_motion_detection_controller.h"

#include "engine/physics/queries.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "world/components/avatar_markers.h"
#include "world/components/chair_pos_com.h"
#include "world/components/foot_print_com.h"
#include "world/components/object_interaction_info.h"
#include "world/components/player_collider_go_to_space.h"
#include "world/components/player_room_com.h"
#include "world/components/tent_com.h"
#include "world/components/trigger_com.h"

namespace vantoro {

// The panels serve only as type arguments for the UI root, so declarations are enough.
class ChoiceSquarePanel;
class EndTentHintPanel;
class EnterTentHintPanel;
class HireTentPanel;
class ObjectInteractionPanel;
class PublicMicApplyPanel;

namespace {

constexpr char OWN_HOME_TITLE[] = "回我的小屋";

// The layer number becomes a one-bit mask, so layer 17 tests bit 17 alone. Where volumes of one
// layer overlap, only the first hit counts, in whatever order the physics query returns them.
SceneObject* FirstHit(const IEntity& entity, int layer) {
    const auto hits = physics::OverlapSphere(entity.GetSceneObject().Position(),
                                             PlayerMotionDetectionController::VOLUME_RADIUS, LayerMask(1) << layer);
    return hits.empty() ? nullptr : &hits.front()->Object();
}

// The search starts at the parent, so an Entity on the object itself is not found.
Entity* EntityAbove(const SceneObject& object) {
    for (auto* above = object.Parent(); above; above = above->Parent()) {
        if (auto* entity = above->GetComponent<Entity>()) return entity;
    }
    return nullptr;
}

}  // namespace

bool PlayerMotionDetectionController::IsCareEntity(const IEntity& entity) const {
    return (entity.HasComponent<PlayerComponent>() && entity.HasComponent<PlayerRoomCom>()) ||
           entity.HasComponent<CharacterComponent>();
}

void PlayerMotionDetectionController::StepUpdate(const EntitySet& entities) {
    for (IEntity& entity : entities) {
        if (!entity.HasComponent<PlayerComponent>()) {
            FootprintTest(entity);
            continue;
        }
        PortalTest(entity);
        FootprintTest(entity);
        // Sitting down closes the seat buttons once, and nothing reopens them while the
        // ChairPosCom stays. The cleared mark lets the volume count as newly entered after the
        // avatar has stood up.
        if (entity.HasComponent<ChairPosCom>()) {
            ExitOnlyTest(entity, INTERACTION_LAYER, InteractionExit);
        } else {
            LayerTest(entity, INTERACTION_LAYER, InteractionEnter, InteractionExit, InteractionStay);
        }
    }
}

// Walking straight from volume A into B takes two steps: the first finds B different from the
// stored A, runs exit and clears the mark, and the second runs enter for B. IsSameObj must
// therefore also hold while nothing is stored, since enter is reached only through it. Without a
// TriggerCom the entity is skipped, and an empty action is passed over.
void PlayerMotionDetectionController::LayerTest(IEntity& entity, int layer, const EnterAction& enter,
                                                const ExitAction& exit, const EnterAction& stay) {
    auto* triggers = entity.GetComponent<TriggerCom>();
    if (!triggers) return;
    auto* hit = FirstHit(entity, layer);
    if (hit && triggers->IsSameObj(layer, *hit)) {
        if (triggers->IsTriggers(layer)) {
            if (stay) stay(entity, *hit);
        } else {
            if (enter) enter(entity, *hit);
            triggers->ChangTrigger(layer, true, hit);
        }
        return;
    }
    if (triggers->IsTriggers(layer)) {
        // The action runs before the mark changes, here as on entering.
        if (exit) exit(entity);
        triggers->ChangTrigger(layer, false, nullptr);
    }
}

void PlayerMotionDetectionController::ExitOnlyTest(IEntity& entity, int layer, const ExitAction& exit) {
    auto* triggers = entity.GetComponent<TriggerCom>();
    if (!triggers || !triggers->IsTriggers(layer)) return;
    if (exit) exit(entity);
    triggers->ChangTrigger(layer, false, nullptr);
}

void PlayerMotionDetectionController::FootprintTest(IEntity& entity) {
    const auto enter = [](IEntity& avatar, SceneObject&) { FootprintEnter(avatar); };
    const auto exit = [](IEntity& avatar, SceneObject&) { FootprintExit(avatar); };
    // The stop zones are looked at only while in a footprint area, and halt the prints as leaving it does.
    const auto stay = [exit](IEntity& avatar, SceneObject&) {
        // The roles are swapped: entering a stop zone runs FootprintExit and leaving it runs
        // FootprintEnter. FootprintExit also runs on each step inside, which restarts its
        // two-second wait, so the prints are not removed while the avatar stands in the zone.
        LayerTest(avatar, STOP_LAYER, exit, FootprintEnter, exit);
    };
    LayerTest(entity, FOOTPRINT_LAYER, enter, FootprintExit, stay);
}

void PlayerMotionDetectionController::FootprintEnter(IEntity& avatar) {
    auto* print = avatar.GetComponent<FootPrintCom>();
    if (!print) return avatar.AddComponent<FootPrintCom>().StartPrint(avatar.GetSceneObject());
    // The pending removal has to be stopped before printing resumes, or it would take the
    // component away under the walking avatar. Back after 1.5 seconds, the avatar keeps its
    // prints; after 2 they are gone and a new component is added.
    if (print->ExitCoroutine) print->ExitCoroutine->Stop();
    print->ExitCoroutine.reset();
    print->IsEmitPoint = true;
}

void PlayerMotionDetectionController::FootprintExit(IEntity& avatar) {
    auto* print = avatar.GetComponent<FootPrintCom>();
    if (!print) return;
    print->IsEmitPoint = false;
    // A repeated call replaces the earlier wait, so one removal at most is pending.
    if (print->ExitCoroutine) print->ExitCoroutine->Stop();
    const auto remove = [&avatar] {
        if (avatar.HasComponent<FootPrintCom>()) avatar.RemoveComponent<FootPrintCom>();
    };
    // The handle is kept in the component so that FootprintEnter can call the removal off.
    print->ExitCoroutine = StartRoutine(&avatar, After(PRINTS_LINGER_SECONDS, {&avatar, remove}));
}

// The sphere's centre lies 0.5 below the avatar's position and its radius is 1.1, so it reaches
// from 1.6 below that position to 0.6 above it.
void PlayerMotionDetectionController::PortalTest(const IEntity& entity) {
    const Vec3 feet = entity.GetSceneObject().Position() - Vec3(0, PORTAL_DROP, 0);
    PlayerColliderGoToSpace* portal = nullptr;
    // A public microphone's ranges share the layer; they are no portals.
    for (auto* collider : physics::OverlapSphere(feet, PORTAL_RADIUS, LayerMask(1) << PORTAL_LAYER)) {
        if ((portal = collider->Object().GetComponent<PlayerColliderGoToSpace>())) break;
    }
    // Runs on every step outside a portal, not just on the first, so LeavePortal has to bear being
    // repeated.
    if (!portal) return LeavePortal();
    // One prompt for each stay: a question that was cancelled is not asked again until the avatar
    // has stepped out. Overlapping portals count as one stay.
    if (isGotoTrigger) return;
    isGotoTrigger = EnterPortal(*portal);
}

void PlayerMotionDetectionController::LeavePortal() {
    isGotoTrigger = false;
    auto& root = Vantoro::Init();
    // The member is emptied as its value is handed over, so later steps do not close the same
    // question again.
    if (!confirmPanelID.empty()) root.UIToast->CloseConfirmPanel(std::exchange(confirmPanelID, {}));
    auto& ui = *root.UIRoot;
    ui.Hide<HireTentPanel>();
    ui.Hide<EnterTentHintPanel>();
    ui.Hide<EndTentHintPanel>();
    ui.Hide<ChoiceSquarePanel>();
}

// The order of the cases matters: in a home the portal's own target is ignored, and a door into a
// tent is recognised before the current space is checked for being a tent.
bool PlayerMotionDetectionController::EnterPortal(PlayerColliderGoToSpace& portal) {
    const auto& space = GameSpaceInfo::Instance();
    if (space.IsHomeSence()) {
        // Every door of a home leads to the choice of a square.
        Vantoro::Init().UIRoot->Show<ChoiceSquarePanel>();
        return true;
    }
    if (portal.targetTownId == GameSpaceInfo::TENT_TOWN) return EnterTentDoor(portal);
    if (space.IsTentSence()) {
        Vantoro::Init().UIRoot->Show<EndTentHintPanel>({{"GoToSpaceInfo", Ref<PlayerColliderGoToSpace>(&portal)}});
    } else {
        AskToGo(portal);
    }
    return true;
}

bool PlayerMotionDetectionController::EnterTentDoor(PlayerColliderGoToSpace& portal) {
    auto* tent = EntityAbove(portal.Object());
    if (!tent) {
        // Returning false leaves isGotoTrigger unset, so this is tried and logged again on each
        // step at the door.
        VantoLog::error("Get tent entity is null!");
        return false;
    }
    // The door takes its target from the tent it belongs to, before a panel receives the portal.
    portal.targetSpaceId = tent->NetID();
    auto& ui = *Vantoro::Init().UIRoot;
    const auto* record = tent->GetComponent<TentCom>();
    // A tent without a record or an owner's name counts as free for hire.
    if (!record || record->tentOnwerName.empty()) {
        ui.Show<HireTentPanel>(
            {{"TentEntity", Ref<IEntity>(tent)}, {"SpaceInfo", Ref<PlayerColliderGoToSpace>(&portal)}});
        return true;
    }
    // Filled in before the hint panel opens, and left in place if the user walks away.
    GameSpaceInfo::Instance().tentInfo = TentInfo{.TentName = record->tentName,
                                                  .tentOnwerUid = record->tentOnwerUid,
                                                  .deadTime = record->deadTime,
                                                  .tentUid = tent->NetID()};
    HireTentEvent hire;
    hire.hireTentNetID = tent->NetID();
    ui.Show<EnterTentHintPanel>({{"HireInfo", hire}});
    return true;
}

void PlayerMotionDetectionController::AskToGo(const PlayerColliderGoToSpace& portal) {
    // A home's space ID is its owner's user ID, hence the comparison with the account.
    const bool isOwnHome =
        GameSpaceInfo::IsHomeSence(portal.targetTownId) && portal.targetSpaceId == AccountManager::Instance().Uid();
    // The command is complete here and copied into the callback, so the answer does not depend on
    // the portal still existing. It asks for no confirmation, as this panel is the confirmation.
    GoToSpaceCommand command{.colmarID = GameSpaceInfo::Instance().CurrentColmarID.value_or(""),
                             .townId = portal.targetTownId,
                             .spaceId = portal.targetSpaceId,
                             .targetScenceName = portal.targetScenceName,
                             .isNeedConfirm = false};
    // Both answers clear the ID, so LeavePortal closes only a question that is still open.
    confirmPanelID =
        Vantoro::Init().UIToast->ShowConfirmPanel({.title = isOwnHome ? OWN_HOME_TITLE : "去" + portal.targetScenceName,
                                                   .action = {this,
                                                              [this, command] {
                                                                  Vantoro::Init().Event->Fire(command);
                                                                  confirmPanelID.clear();
                                                              }},
                                                   .cancel = {this, [this] { confirmPanelID.clear(); }},
                                                   .isShowCancel = true,
                                                   .isTips = false});
}

// LayerTest marks the volume as entered even when nothing is shown here, so the buttons wait for
// the next entry.
void PlayerMotionDetectionController::InteractionEnter(IEntity& entity, SceneObject& hit) {
    auto* info = hit.GetComponent<ObjectInteractionInfo>();
    // The stage's question comes first.
    if (!info || Vantoro::Init().UIRoot->GetTargetPanelIsOpen<PublicMicApplyPanel>()) return;
    auto* parent = hit.Parent();
    // Only the direct parent is asked for an Entity, and InteractionEntity may hold null.
    Vantoro::Init().UIRoot->Show<ObjectInteractionPanel>(
        {{"ObjectInteractionInfo", Ref<ObjectInteractionInfo>(info)},
         {"CurPos", entity.GetSceneObject().Position()},
         {"InteractionEntity", Ref<IEntity>(parent ? parent->GetComponent<Entity>() : nullptr)}});
}

void PlayerMotionDetectionController::InteractionExit(IEntity& /*entity*/) {
    auto& ui = *Vantoro::Init().UIRoot;
    if (ui.GetTargetPanelIsOpen<ObjectInteractionPanel>()) ui.Hide<ObjectInteractionPanel>();
}

// A stage question that opens during the visit takes the buttons away; otherwise the avatar's
// position is sent on each step, whether or not the buttons are open.
void PlayerMotionDetectionController::InteractionStay(IEntity& entity, SceneObject& /*hit*/) {
    auto& ui = *Vantoro::Init().UIRoot;
    if (ui.GetTargetPanelIsOpen<PublicMicApplyPanel>()) {
        if (ui.GetTargetPanelIsOpen<ObjectInteractionPanel>()) ui.Hide<ObjectInteractionPanel>();
        return;
    }
    const Vec3 at = entity.GetSceneObject().Position();
    Vantoro::Init().Event->FireNow(RefInteracionPanelEvent{.PlayerPos = at});
}

}  // namespace vantoro
