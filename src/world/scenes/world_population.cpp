/*
 * Turns the server's scene messages into avatar entities, and the space's build configs into prop
 * entities. Pushes and position responses meet in the CreateEntities for one player, which moves
 * the entity found under the uid or creates it, then brings its markers and state blocks in line.
 * Profile data goes through UpdateEntityAccountInfo, while the own avatar also takes it straight
 * from the account. Removal frees the avatar's seat first, as long as its components can still be
 * read. The entity world has to exist before props are built.
 */
#include <fmt/format.h>

#include "framework/core/conversions.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/panels/black_mask_panel.h"
#include "framework/ui/ui_root.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/launch/scene_state_tool.h"
#include "world/components/avatar_markers.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_info_com.h"
#include "world/components/character_model_com.h"
#include "world/components/character_move_com.h"
#include "world/components/interaction_info_com.h"
#include "world/components/prop_model_com.h"
#include "world/components/tent_com.h"
#include "world/player_helper.h"
#include "world/scenes/scene_dynamic_build_component.h"

namespace vantoro {
namespace {

/// Kinds of `MsgScenePush`.
enum class ScenePushKind {
    Appear = 1,
    AppearAndReport = 2,
    Leave = 3,
    Changed = 4,
    // Handled exactly like 2, just as 6 is handled like 3, so a change to one kind of a pair has
    // to keep the other in step.
    AppearAndReportAgain = 5,
    LeaveAgain = 6
};

/// Entity assets of the props.
constexpr int TENT_ENTITY = 4;
constexpr int SEAT_ENTITY = 5;

/// The block that stands for a player who sent none: standing idle.
constexpr int BASIC_BLOCK_TYPE = 2;
// Sent with a value of 0, this makes up the whole idle block.
constexpr int BASIC_BLOCK_KEY = 1;

// Any other scene status draws the model in its transparent state.
constexpr int NORMAL_SCENE_STATUS = 1;

// May be null. The two message handlers check it, and the creating and updating methods they call
// rely on that check.
EcsWorld* World() {
    return Vantoro::Init().EcsWorld.Get();
}

bool IsOwn(const std::string& uid) {
    return uid == AccountManager::Instance().Uid();
}

// Makes the presence of a marker equal to the flag. The component is looked up first, so a
// repeated flag neither adds a second marker nor removes one that is not there.
template <class Marker>
void Follow(Entity& entity, bool flag) {
    if (flag && !entity.HasComponent<Marker>()) entity.AddComponent<Marker>();
    if (!flag && entity.HasComponent<Marker>()) entity.RemoveComponent<Marker>();
}

/// The entity's object is the one that the world moves; its heading comes from the wire too.
void PlaceNewAvatar(Entity& entity, const msg::playerDSV& p) {
    const float yaw = DataMapper::MapPos2Float(p.rotation());
    entity.GetSceneObject().SetRotation(FromEuler({0, yaw, 0}));
    // The move component starts from the placement that the object already has, so both agree on
    // spot and heading from the beginning. Only the yaw is used; pitch and roll stay 0.
    if (auto* move = entity.GetComponent<CharacterMoveCom>()) {
        move->characterPos = entity.GetSceneObject().Position();
        move->characterRot = {0, yaw, 0};
    }
}

}  // namespace

// Without an entity world the whole push is dropped. A kind outside the enum matches no case and
// changes nothing.
void SceneStateTool::ScenePushByServer(const msg::MsgScenePush& push) {
    VantoLog::Debug("服务器的场景推送");
    if (!World()) return;
    switch (ScenePushKind{push.kind()}) {
        case ScenePushKind::Appear:
            return CreateEntities(push.playerlist());
        case ScenePushKind::AppearAndReport:
        case ScenePushKind::AppearAndReportAgain:
            CreateEntities(push.playerlist());
            // Raised once the list has been worked through, so that a handler finds the entities
            // of this push in place.
            Vantoro::Init().Event->FireNow(PushPlayerPosEvent{});
            return;
        case ScenePushKind::Leave:
        case ScenePushKind::LeaveAgain:
            return DestroyPlayerEntities(push.playerlist());
        case ScenePushKind::Changed:
            return UpdatePlayerEntities(push.playerlist());
    }
}

// Any code but 200 leaves the scene as it is. Arrivals come before departures, so a uid in both
// lists ends up without an entity.
void SceneStateTool::OnPosRespByServer(const msg::MsgPosResp& posResp) {
    if (posResp.codemsg().code() != 200 || !World()) return;
    CreateEntities(posResp.incplayers());
    DestroyPlayerEntities(posResp.decplayers());
}

void SceneStateTool::CreateEntities(const google::protobuf::RepeatedPtrField<msg::playerDSV>& players) {
    for (const auto& p : players) CreateEntities(p);
}

// Serves new and known players alike. A known one is only moved here; its profile changes arrive
// through UpdatePlayerEntities. The world is used unchecked, so a caller must have made sure of
// it.
void SceneStateTool::CreateEntities(const msg::playerDSV& p) {
    const auto& uid = p.base().uid();
    auto* entity = World()->GetEntityByNetID(uid);
    // Kept for the own user on each message, even when the entity exists already or cannot be
    // created below.
    if (IsOwn(uid)) AccountManager::Instance().PlayerTag = p.tag();

    if (entity) {
        // The wire's posy is the world's z, and the height is fixed at 0: a wire point that maps
        // to (3, 5) becomes (3, 0, 5).
        const Vec3 position(DataMapper::MapPos2Float(p.posx()), 0, DataMapper::MapPos2Float(p.posy()));
        if (IsOwn(uid)) {
            Vantoro::Init().Event->FireNow(ConstraintPlayPosEvent{
                .ConstraintPos = position, .ConstraintObjects = ConstraintObject::Player, .ConstraintRot = Vec3(0)});
        } else if (!entity->HasComponent<ChairPosCom>()) {
            // Reached only for another player without a ChairPosCom. A seated one keeps its place,
            // as the position sent would pull it off the chair.
            Vantoro::Init().Event->FireNow(ConstraintPlayPosEvent{.ConstraintPos = position,
                                                                  .ConstraintObjects = ConstraintObject::Character,
                                                                  .UID = uid,
                                                                  .ConstraintRot = Vec3(0)});
        }
        VantoLog::error(
            fmt::format("拥有该实体，且位置为：({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z));
    } else {
        entity = PlayerHelper::CreatePeople(uid, p.posx(), p.posy(), p.posz(), p.rotation());
        // Markers and state blocks need an entity too, so a failed creation ends the work for this
        // player; the list goes on with the next.
        if (!entity) return;
        PlaceNewAvatar(*entity, p);
        if (IsOwn(uid)) {
            // Happens only when the own avatar is created, not when it is moved. The entity is
            // announced before the mask event, whose callback hides the black mask panel.
            Vantoro::Init().Event->FireNow(SetPlayerEntityEvent{.PlayerEntity = entity});
            _isBlackMaskPanel = false;
            Vantoro::Init().Event->Fire(BlackMaskEvent{
                .isOpen = true,
                .ShowTweenEndAct = {&Vantoro::Init(), [] { Vantoro::Init().UIRoot->Hide<BlackMaskPanel>(); }}});
        }
        if (auto* model = entity->GetComponent<CharacterModelCom>()) {
            // Asked for outright, because the body is stored on the next line and
            // UpdateEntityAccountInfo then sees no difference. If the component started out with
            // body 3 and the player wears 3, a comparison alone would never load the model.
            model->IsNeedReload = true;
            model->bodyID = p.base().model();
        }
        if (auto* ani = entity->GetComponent<CharacterAniCom>()) ani->SetAniState(CharacterAnimEnum{p.actionstatus()});
        UpdateEntityAccountInfo(*entity, p);
    }

    // Run for known avatars as well, so that a flag the server has lifted takes its marker away
    // again.
    Follow<PlayerBannedPostCom>(*entity, p.lma());
    Follow<CelebrityCom>(*entity, p.tag().star());
    Follow<TeenagerCom>(*entity, p.tag().child());

    // An empty list still raises one event, so an avatar that was in another state goes back to
    // standing idle. The loop below then has nothing to do.
    if (p.ssblist().empty()) {
        msg::simpleSyncBlock idle;
        idle.set_ssbtype(BASIC_BLOCK_TYPE);
        idle.set_key(BASIC_BLOCK_KEY);
        idle.set_value(0);
        Vantoro::Init().Event->FireNow(ChangeBasicsStateEvent{.UID = uid, .Ssb = idle});
    }
    for (const auto& block : p.ssblist())
        Vantoro::Init().Event->FireNow(ChangeBasicsStateEvent{.UID = uid, .Ssb = block});
}

// Never creates an entity. An unknown uid is logged and skipped, and the rest of the list is still
// applied.
void SceneStateTool::UpdatePlayerEntities(const google::protobuf::RepeatedPtrField<msg::playerDSV>& players) {
    VantoLog::Debug("有人更新了个人信息");
    for (const auto& p : players) {
        if (auto* entity = World()->GetEntityByNetID(p.base().uid())) {
            UpdateEntityAccountInfo(*entity, p);
        } else {
            VantoLog::error("Updata Player Entity Type Is Error!");
        }
    }
}

// Used both for a new avatar and for a changed profile. The info component may be absent without
// notice, but without a model component the method logs and stops.
void SceneStateTool::UpdateEntityAccountInfo(Entity& entity, const msg::playerDSV& p) {
    const auto& player = p.base();
    if (auto* info = entity.GetComponent<CharacterInfoCom>()) {
        info->name = player.nickname();
        info->gender = player.gender();
        // Holds finished display text, not the bare number: an idcard of 42 becomes "第 42 号居民".
        info->idStr = fmt::format("第 {} 号居民", player.idcard());
        info->signature = player.bio();
        info->emoji = player.emotion().emoji();
        info->emotionContent = player.emotion().content();
        info->voiceId = static_cast<std::uint32_t>(player.voiceid());
    }
    auto* model = entity.GetComponent<CharacterModelCom>();
    if (!model) return VantoLog::error("CharacterModelCom is null! uid:" + player.uid());
    // Only another body costs a reload; a new name or emotion leaves the model alone.
    if (model->bodyID != player.model()) {
        model->IsNeedReload = true;
        model->bodyID = player.model();
    }
    model->ModelState = p.scenestatus() == NORMAL_SCENE_STATUS ? CharacterModelCom::ModelStateEnum::Normal
                                                               : CharacterModelCom::ModelStateEnum::Transparent;
}

// The scene pushes carry a change of the user's profile to the others in the space; the user has it in the account,
// and without this the own avatar would keep the old name and body until the next space.
void SceneStateTool::AccountUpdateCallBack(const AccountUpdateEvent& /*event*/) {
    // The account can change while there is no world or no own avatar. Nothing is lost then, as a
    // new avatar takes its profile from the message that creates it.
    auto* entity = World() ? World()->GetEntityByNetID(AccountManager::Instance().Uid()) : nullptr;
    if (!entity) return;
    const msg::basePlayer& account = AccountManager::Instance().AccountInfo;
    // Only these three fields are copied; the resident label, emotion and voice id stay as the
    // scene last sent them.
    if (auto* info = entity->GetComponent<CharacterInfoCom>()) {
        info->name = account.nickname();
        info->gender = account.gender();
        info->signature = account.bio();
    }
    if (auto* model = entity->GetComponent<CharacterModelCom>(); model && model->bodyID != account.model()) {
        model->IsNeedReload = true;
        model->bodyID = account.model();
    }
}

void SceneStateTool::DestroyPlayerEntities(const google::protobuf::RepeatedPtrField<msg::playerDSV>& players) {
    for (const auto& p : players) DestroyPlayerEntities(p.base().uid());
}

void SceneStateTool::DestroyPlayerEntities(const google::protobuf::RepeatedPtrField<std::string>& uids) {
    for (const auto& uid : uids) DestroyPlayerEntities(uid);
}

// Checks the world itself, so it can also be called when none exists; that case and an unknown uid
// are both logged.
void SceneStateTool::DestroyPlayerEntities(const std::string& uid) {
    auto* world = World();
    auto* entity = world ? world->GetEntityByNetID(uid) : nullptr;
    if (!entity) return VantoLog::error("Destroy Player Entity Type Is Error!  uid:" + uid);
    // Has to come before the destruction, since it reads the chair and the net id from the entity.
    // Otherwise the seat would go on counting a player who has left.
    ClearInteractionPlayerInfo(*entity);
    world->DestroyEntity(*entity);
}

// The chair component names the seat entity by its net id. An avatar that does not sit, or whose
// seat is already gone, has nothing to give back.
void SceneStateTool::ClearInteractionPlayerInfo(Entity& entity) {
    const auto* chair = entity.GetComponent<ChairPosCom>();
    if (!chair) return;
    auto* seat = World()->GetEntityByNetID(chair->InteractionID);
    auto* info = seat ? seat->GetComponent<InteractionInfoCom>() : nullptr;
    if (info) info->RemoveSeatPlayer(entity.NetID());
}

void SceneStateTool::OnBuildPropEntity() {
    OnBuildConstructEntity();
    OnBuildInterEntity();
}

void SceneStateTool::OnBuildConstructEntity() {
    const auto& space = GameSpaceInfo::Instance();
    // Buildings are looked up under one joined key: colmar "7" and space "12" give "7-12".
    const auto code = fmt::format("{}-{}", space.CurrentColmarID.value_or(""), space.CurrentSpaceId.value_or(""));
    const auto* config = Vantoro::Init().sceneBuildComponent->GetBuildConfigBySenceID(code);
    // A space without a config simply gets no buildings.
    if (!config) return;
    for (const auto& building : config->buildinglist()) LoadPropEntityToSence(building.normal());
}

void SceneStateTool::OnBuildInterEntity() {
    const auto& space = GameSpaceInfo::Instance();
    // Interactive things go by town instead of by space id, and the two parts are passed
    // separately.
    const auto* config = Vantoro::Init().sceneBuildComponent->GetInteractionConfigBySenceID(
        space.CurrentColmarID.value_or(""), space.CurrentTownId.value_or(""));
    if (!config) return;
    for (const auto& thing : config->interactionlist()) LoadPropEntityToSence(thing);
}

// Each building gets its entity and placement; only a tent needs its components filled in as well.
void SceneStateTool::LoadPropEntityToSence(const msg::normalConfig& config) {
    auto* entity = SetPropEntityPos(config);
    if (entity && config.entity() == TENT_ENTITY) SetTentEntity(config, *entity);
}

void SceneStateTool::SetTentEntity(const msg::normalConfig& config, Entity& entity) {
    auto* prop = entity.GetComponent<PropModelCom>();
    auto* tent = entity.GetComponent<TentCom>();
    // Both components are checked before either is written, so a tent is never set up by half.
    if (!prop || !tent) return VantoLog::error("PropModelCom or TentCom is null!");
    prop->propType = PropType::Tent;
    prop->style = config.style();
    tent->maxCharacterCount = config.idelnum();
}

void SceneStateTool::LoadPropEntityToSence(const msg::interactionThing& thing) {
    auto* entity = SetPropEntityPos(thing.normal());
    if (entity && thing.normal().entity() == SEAT_ENTITY) SetSeatEntity(thing, *entity);
}

// Returns null when the entity cannot be created, which both callers check before going on. The
// configured rotation is read as Euler angles.
Entity* SceneStateTool::SetPropEntityPos(const msg::normalConfig& config) {
    auto* entity = World()->CreateEntity(config.entity(), DataMapper::OnAxisToVector3(config.pos()), config.id(), 0);
    if (entity) entity->GetSceneObject().SetRotation(FromEuler(DataMapper::OnAxisToVector3(config.rot())));
    return entity;
}

void SceneStateTool::SetSeatEntity(const msg::interactionThing& thing, Entity& entity) {
    if (auto* prop = entity.GetComponent<PropModelCom>()) {
        prop->propType = PropType::Bench;
        prop->style = thing.normal().style();
    }
    auto* seat = entity.GetComponent<InteractionInfoCom>();
    // The component is added when the asset does not bring one, because leaving avatars are
    // removed from the seat through it. The model part above is optional, unlike for a tent.
    if (!seat) seat = &entity.AddComponent<InteractionInfoCom>();
    seat->ID = entity.NetID();
    seat->InteractionThing = thing;
}

}  // namespace vantoro
