/*
 * Switches the signed-in user's leave-me-alone mode and mirrors the mode of other users.
 * PlayerBannedPostCom on an avatar is the mode itself: present means on. A LeaveMeAloneReqEvent
 * sends the opposite of the present mode, and the marker changes when the server's response
 * arrives. Pushes set the marker on the avatar they name, without the voice and interface events
 * that follow a response.
 */
#include "world/systems/player_banned_post_controller.h"

#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"
#include "world/components/avatar_markers.h"
#include "world/components/player_room_com.h"
#include "world/systems/player_room_controller.h"

namespace vantoro {
namespace {

EcsWorld* CurrentWorld() {
    return Vantoro::Init().EcsWorld.Get();
}

// Null without a world or before the user's avatar is in it; both callers then stop.
IEntity* SignedInAvatar() {
    auto* world = CurrentWorld();
    return world ? world->GetEntityByNetID(AccountManager::Instance().Uid()) : nullptr;
}

// Acts on a difference alone, so a repeated answer neither adds a second marker nor removes a
// missing one.
void SetMarker(IEntity& entity, bool open) {
    if (open && !entity.HasComponent<PlayerBannedPostCom>()) entity.AddComponent<PlayerBannedPostCom>();
    if (!open && entity.HasComponent<PlayerBannedPostCom>()) entity.RemoveComponent<PlayerBannedPostCom>();
}

}  // namespace

bool PlayerBannedPostController::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<PlayerBannedPostCom>();
}

void PlayerBannedPostController::Start() {
    auto& root = Vantoro::Init();
    _leaveMeAloneList.push_back(
        root.Net->Listen<msg::MsgLeaveMeAloneResp>(this, &PlayerBannedPostController::LeaveMeAloneResp));
    _leaveMeAloneList.push_back(
        root.Net->Listen<msg::MsgLeaveMeAlonePush>(this, &PlayerBannedPostController::LeaveMeAlonePush));
    _leaveMeAloneReqEvent =
        root.Event->Subscribe<LeaveMeAloneReqEvent>(this, &PlayerBannedPostController::LeaveMeAloneReq);
}

void PlayerBannedPostController::Destroy() {
    // Both this list and the event handle are swapped for empty ones before they are called, so
    // nothing is released twice.
    for (const auto& release : std::exchange(_leaveMeAloneList, {})) release();
    std::exchange(_leaveMeAloneReqEvent, {})();
}

void PlayerBannedPostController::LeaveMeAloneReq() {
    // Before the own avatar exists there is no mode to switch from.
    const auto* own = SignedInAvatar();
    if (!own) return;
    msg::MsgLeaveMeAloneReq request;
    request.mutable_req()->set_uid(AccountManager::Instance().Uid());
    // With the marker present this asks for false, without it for true. The marker stays as it is,
    // so a second request sent before the response asks for the same value again.
    request.set_open(!own->HasComponent<PlayerBannedPostCom>());
    Vantoro::Init().Net->Send(request);
}

void PlayerBannedPostController::LeaveMeAloneResp(const msg::MsgLeaveMeAloneResp& resp) {
    // A refusal leaves the marker untouched, so the mode shown before still holds.
    if (resp.codemsg().code() != STATUS_OK) {
        VantoLog::error(REFUSED_LOG + std::to_string(resp.codemsg().code()));
        Vantoro::Init().UIToast->ToastErrorCode(resp.codemsg());
        return;
    }
    auto* own = SignedInAvatar();
    if (!own) return;
    // The server's answer decides, not what was asked.
    SetMarker(*own, resp.open());
    if (resp.open()) {
        // Turning the mode on also leaves the team voice of a team room; turning it off does not
        // join it again.
        const auto* room = own->GetComponent<PlayerRoomCom>();
        // Unless the user sits where people chat.
        if (room && room->IsTemaRoom() && !PlayerRoomController::IsSeat(*own)) {
            Vantoro::Init().Event->FireNow(ExitTeamVoiceEvent{});
        }
    }
    // Fired for both values, after the marker has been set, so listeners that look at the avatar
    // find the new mode.
    Vantoro::Init().Event->FireNow(PlayerBannedModeUIEvent{.IsOpen = resp.open()});
}

void PlayerBannedPostController::LeaveMeAlonePush(const msg::MsgLeaveMeAlonePush& push) {
    auto* world = CurrentWorld();
    auto* entity = world ? world->GetEntityByNetID(push.uid()) : nullptr;
    // A push about a user whose avatar is not in this world is dropped.
    if (entity) SetMarker(*entity, push.open());
}

}  // namespace vantoro
