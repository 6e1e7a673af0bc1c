// The stage's half of PlayerRoomController: the listening area and the stage, their prompt and requests, the stage's
// pushes and its voice channel. The team rooms are in player_room_controller.cpp.
#include <algorithm>
#include <set>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "framework/core/app_const.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/net/net.h"
#include "session/voice/voice_component.h"
#include "session/voice/voice_id_helper.h"
#include "world/components/player_room_com.h"
#include "world/components/public_mic.h"
#include "world/systems/player_room_controller.h"

namespace vantoro {
namespace {

using VoiceRoomState = PlayerRoomCom::VoiceRoomState;
using VoiceRoomType = VoiceComponent::VoiceRoomType;

}  // namespace

// Two loops meet in NationalAnchorMemberPool. DetectionCollideByNationalRoom probes where the user
// stands, enters or leaves a room by its id and opens the stage prompt; the server's pushes fill
// the pool, and DetectionPubMicVoiceRoom joins the voice channel while the pool has members and
// leaves it once it is empty. Each of the two connecting statuses turns to Sending with a request
// and back to None with its answer, and holds off probes and requests of its kind meanwhile. Role
// and volume are applied both on a push or answer and on the voice join, since either may come
// first.
std::string PlayerRoomController::GetContextName() {
    switch (AppConst::CurrentNetType) {
        case NetType::RELEASE:
            return "release";
        case NetType::BETA:
            return "beta";
        case NetType::TEST:
            return "test";
        case NetType::DEV:
            return "dev";
    }
    return "";
}

bool PlayerRoomController::DetectionSphereCollider(Vec3 center, float radius, const std::string& targetName,
                                                   std::string& roomID) {
    // Cleared first, so that a miss leaves the caller an empty id and not the one from an earlier
    // probe.
    roomID.clear();
    // The query takes a bit mask, so the layer number is shifted into its bit.
    for (auto* collider : physics::OverlapSphere(center, radius, 1 << PUBLIC_MIC_LAYER)) {
        const auto& object = collider->Object();
        // Portals share the layer.
        if (object.Name() != targetName) continue;
        // The collider is matched by name alone; the PublicMic sits on its parent, so a listening
        // range and a stage range under one parent give the same id.
        const auto* parent = object.Parent();
        const auto* mic = parent ? parent->GetComponent<PublicMic>() : nullptr;
        const auto& space = GameSpaceInfo::Instance();
        // The parts are joined without separators and an absent one adds nothing: mic "m1" on beta
        // with the ids "c", "t" and "s" gives "m1betacts". The context and place keep the same mic
        // in another space a different room.
        roomID = (mic ? mic->MicID : "") + GetContextName() + space.GetCurrentColmarID().value_or("") +
                 space.GetCurrentTownId().value_or("") + space.GetCurrentSpaceId().value_or("");
        return true;
    }
    return false;
}

// The sphere's centre lies RANGE_PROBE_DROP below the player's position. The stage probe uses the
// same sphere, so only the collider's name tells the two ranges apart.
bool PlayerRoomController::DetectionListenRangeByNationalRoom(std::string& roomID) const {
    return DetectionSphereCollider(_playerEntity->GetSceneObject().Position() - UP * RANGE_PROBE_DROP,
                                   RANGE_PROBE_RADIUS, LISTEN_RANGE_NAME, roomID);
}

bool PlayerRoomController::DetectionStageRangeByNationalRoom(std::string& roomID) const {
    return DetectionSphereCollider(_playerEntity->GetSceneObject().Position() - UP * RANGE_PROBE_DROP,
                                   RANGE_PROBE_RADIUS, STAGE_RANGE_NAME, roomID);
}

// While the entry request is unanswered the listening area is not probed; a user who walks out in
// that time is taken out on the first pass after the answer. The stage is probed only with a room
// id held, and not while a stage request is pending, so that the prompt never offers a change
// already on its way.
void PlayerRoomController::DetectionCollideByNationalRoom() {
    auto* room = RoomCom();
    if (!room) return;
    std::string roomID;
    if (_connectingNationalStatus != RoomConnectingState::Sending) {
        if (!DetectionListenRangeByNationalRoom(roomID)) {
            ExitNationalRoom();
        } else if (room->nationalRoomID.empty()) {
            JoinNationalRoom(roomID);
        }
    }
    if (room->nationalRoomID.empty() || _connectingNationalAnchorStatus == RoomConnectingState::Sending) return;
    if (!DetectionStageRangeByNationalRoom(roomID)) {
        // Leaving the stage range arms the prompt again. It opens once for each time the user
        // steps in, and does not come back after being closed while they stay there.
        isOpenAnchorDet = true;
        if (isOpenAnchorPanel) Root().UIRoot->Hide<class PublicMicApplyPanel>();
        return;
    }
    if (!isOpenAnchorDet) return;
    OpenAnchorPrompt();
    isOpenAnchorDet = false;
    isOpenAnchorPanel = true;
}

// The label and the action are both fixed by the role at opening, so they agree with each other.
// If the role changes while the panel is open, the request method checks it again and sends
// nothing.
void PlayerRoomController::OpenAnchorPrompt() {
    const bool anchor = MySelfIsAnchorByNationalRoom();
    const Action yes{this, [this, anchor] {
                         if (anchor) {
                             WantAudienceOnNationalRoom();
                         } else {
                             WantAnchorOnNationalRoom();
                         }
                         isOpenAnchorPanel = false;
                     }};
    const Action close{this, [this] { isOpenAnchorPanel = false; }};
    Root().UIRoot->Show<class PublicMicApplyPanel>(
        {{"showText", std::string(anchor ? "下麦？" : "上麦？")}, {"yesAct", yes}, {"closeAct", close}});
}

void PlayerRoomController::JoinNationalRoom(const std::string& roomID) {
    auto* room = RoomCom();
    if (!room) return VantoLog::error("Get PlayerRoomCom By Player Is Null!");
    // An id already held is kept until it is cleared, and an unanswered request is not repeated on
    // the next pass.
    if (!room->nationalRoomID.empty() || _connectingNationalStatus != RoomConnectingState::None) return;
    // Set before the answer: NationalOpenMCPushCallBack drops news when there is neither a room id
    // nor a listed anchor, so a push that overtakes the answer would be lost. A refusal clears it
    // again.
    room->nationalRoomID = roomID;
    msg::MsgEnterOpenMcRangeReq request;
    request.mutable_req()->set_uid(_playerEntity->NetID());
    request.set_mcid(roomID);
    Root().Net->Send(request);
    _connectingNationalStatus = RoomConnectingState::Sending;
}

// Runs on every pass spent outside a listening area, so it has to bear repeating.
void PlayerRoomController::ExitNationalRoom() {
    auto* room = RoomCom();
    if (!room) return;
    // Nothing is said to the server. A stage that is heard, or about to be, stays heard, and its bar shown, until it
    // empties; one whose channel was never joined is neither, and would only be tried again without a room to join.
    room->nationalRoomID.clear();
    const auto state = room->NationalVoiceRoomState;
    if (state != VoiceRoomState::Joining && state != VoiceRoomState::Joined) room->RemoveAllNationalAnchorMember();
}

void PlayerRoomController::WantAnchorOnNationalRoom() {
    if (_connectingNationalAnchorStatus == RoomConnectingState::Sending || MySelfIsAnchorByNationalRoom()) return;
    const auto* room = RoomCom();
    if (!room) return VantoLog::error("PlayerRoomCom is null!");
    // The pool is this client's copy of the stage. The check spares a request that is bound to
    // fail by that copy; the server's answer still decides.
    if (!room->nationalRoomID.empty() && room->NationalAnchorMemberPool.size() < MAX_ANCHORS) {
        return SendAnchorToServer();
    }
    Root().UIToast->Toast(STAGE_FULL_TOAST);
    VantoLog::error("National Room ID Is Null Or National Anchor Member Max");
}

void PlayerRoomController::SendAnchorToServer() {
    // Marked before sending: until Listen2MCStatus resets it, neither a second request nor a new
    // prompt can start.
    _connectingNationalAnchorStatus = RoomConnectingState::Sending;
    msg::MsgOpenMCReq request;
    request.mutable_req()->set_uid(AccountManager::Instance().Uid());
    request.set_want(true);
    Root().Net->Send(request);
}

// The pool is not touched here. The user leaves it when the server's push reports them off the
// stage, as for any other anchor.
void PlayerRoomController::WantAudienceOnNationalRoom() {
    if (_connectingNationalAnchorStatus == RoomConnectingState::Sending || !MySelfIsAnchorByNationalRoom()) return;
    _connectingNationalAnchorStatus = RoomConnectingState::Sending;
    msg::MsgOpenMCReq request;
    request.mutable_req()->set_uid(AccountManager::Instance().Uid());
    request.set_want(false);
    Root().Net->Send(request);
}

// A function static, so the serials outlive any one controller and an answer that comes after a
// change of world can still be recognised.
std::set<int>& PlayerRoomController::RequestsForOthers() {
    static std::set<int> serials;
    return serials;
}

void PlayerRoomController::AskStageFor(const std::string& uid, bool want) {
    auto& root = Root();
    msg::MsgOpenMCReq request;
    request.mutable_req()->set_uid(uid);
    request.set_want(want);
    root.Net->SendMessage(request);
    if (uid == AccountManager::Instance().Uid()) return;  // about the sender: answered as the user's own
    // The answer tells how the request went, not what became of the sender.
    const int serial = request.req().mid();
    // The serial marks the answer as being about somebody else, so that Listen2MCStatus leaves the
    // user's own status, role and team room alone.
    RequestsForOthers().insert(serial);
    // Owned by the root: the card or menu that asked may be gone. The serial is forgotten by the world's own listener,
    // whichever of the two hears the answer first.
    root.Net->ListenAutoClear<msg::MsgOpenMCResp>(
        &root, [](const msg::MsgOpenMCResp& reply) { SucceededOrToast(reply.codemsg()); }, serial);
}

void PlayerRoomController::Listen2MCStatus(const msg::MsgOpenMCResp& resp) {
    // erase returns 1 for a serial that was held and 0 otherwise, so this both tests for and
    // forgets a request made for another user.
    if (RequestsForOthers().erase(resp.codemsg().mid()) > 0) return;
    // Reset before the code is looked at, so that a refused user can ask again.
    _connectingNationalAnchorStatus = RoomConnectingState::None;
    if (resp.codemsg().code() != STATUS_OK) return Root().UIToast->ToastErrorCode(resp.codemsg());
    if (resp.want()) {
        // Taking the stage ends the team room connection before the speaking role is set; stepping
        // down does not bring it back.
        TeamRoomDisconnect();
        SetNationalMemberRole(true);
    } else {
        SetNationalMemberRole(false);
    }
}

// Outside the voice channel the role is dropped, not kept for later. The join callback in
// DetectionPubMicVoiceRoom makes up for that by setting it again for an anchor.
void PlayerRoomController::SetNationalMemberRole(bool isAnchor) {
    auto* voice = Voice();
    if (voice && voice->IsInPubMicVoiceRoom()) voice->SetPubMicMemberRole(isAnchor);
}

void PlayerRoomController::NationalEnterOpenMcRangeRespCallBack(const msg::MsgEnterOpenMcRangeResp& resp) {
    auto* room = RoomCom();
    if (!room) return;
    _connectingNationalStatus = RoomConnectingState::None;
    if (resp.codemsg().code() == STATUS_OK) return VantoLog::Debug("进入公共麦房间！");
    // With the id empty and the status None, the next pass inside the area asks again.
    room->nationalRoomID.clear();
    VantoLog::error("进入失败 : " + std::to_string(resp.codemsg().code()));
    Root().UIToast->ToastErrorCode(resp.codemsg());
}

PlayerRoomCom::NationalRoomMember PlayerRoomController::AnchorOf(const msg::basePlayer& base) {
    return {.Uid = base.uid(),
            .NickName = base.nickname(),
            .ModelID = base.model(),
            .Gender = base.gender(),
            .voiceId = base.voiceid()};
}

void PlayerRoomController::NationalOpenMCReadyPushCallBack(const msg::MsgOpenMCReadyPush& push) {
    auto* room = RoomCom();
    if (!room) return VantoLog::error("Get PlayerRoomCom Is Null!");
    room->IsMicBlock = push.mcblock();
    // From here on the server's id stands, whatever the probe had put together.
    room->nationalRoomID = push.mid();
    // The stage as it is now: anchors who left while the user was away are gone.
    std::set<std::string> listed;
    for (const auto& anchor : push.anchorlist()) listed.insert(anchor.base().uid());
    // With A and B in the pool and B and C in the push, A is erased here, and B and C are both
    // passed to AddNationalAnchorMember below.
    std::erase_if(room->NationalAnchorMemberPool, [&](const auto& anchor) { return !listed.contains(anchor.Uid); });
    for (const auto& anchor : push.anchorlist()) {
        room->AddNationalAnchorMember(AnchorOf(anchor.base()));
        VoiceIdHelper::CacheUid2VoiceId(anchor.base().uid(), anchor.base().voiceid());
    }
}

void PlayerRoomController::NationalOpenMCPushCallBack(const msg::MsgOpenMCPush& push) {
    auto* room = RoomCom();
    // Out of the listening area the stage is still heard, and its bar shown, for as long as anyone is listed on it;
    // so it follows the stage until then, and a performer who goes off or away leaves the bar too.
    if (!room || (room->nationalRoomID.empty() && room->NationalAnchorMemberPool.empty())) {
        return VantoLog::error(
            " National OpenMCPush Call Back PlayerRoomCom Is Null Or PlayerRoomCom nationalRoomID Is Null!");
    }
    room->IsMicBlock = push.mcblock();
    // A push without a player carries only the block flag, which is why the flag is stored before
    // this return.
    if (!push.has_base()) return;
    if (!push.onstage()) {
        VantoLog::Warning("收到移除主播信息");
        // When this takes the last anchor, the next DetectionPubMicVoiceRoom leaves the voice
        // channel.
        return room->RemoveNationalAnchorMember(push.base().uid());
    }
    room->AddNationalAnchorMember(AnchorOf(push.base()));
    VoiceIdHelper::CacheUid2VoiceId(push.base().uid(), push.base().voiceid());
    // Only the newcomer needs a volume; the anchors listed before the join got theirs when the
    // channel was joined.
    SetPubMicRoomAnchorVoiceVolume(push.base().uid(),
                                   room->IsTemaRoom() ? anchorVoiceVolumeByTeamModel : anchorVoiceVolumeByOneselfModel);
}

// Compares the pool with the channel's state instead of reacting to changes, so it can be called
// at any time. Joining, Joined and ExitFail start no join. An empty pool asks for the exit on
// every call until the voice component is out of the channel, which also repeats an exit that
// failed.
void PlayerRoomController::DetectionPubMicVoiceRoom() {
    auto* room = RoomCom();
    if (!room) return;
    if (room->NationalAnchorMemberPool.empty()) return ExitNationalVoiceRoom();
    const auto state = room->NationalVoiceRoomState;
    if (state != VoiceRoomState::DoNothing && state != VoiceRoomState::JoinFail && state != VoiceRoomState::Exited)
        return;
    // After a failed join, the same pause as the voice layer's own retries.
    if (state == VoiceRoomState::JoinFail && Time::Now() - _nationalJoinFailedAt < VoiceComponent::TOKEN_RETRY_SECONDS)
        return;
    // A user who was given the stage before the channel was joined has no speaking role in it yet,
    // so the role is set once the join succeeds.
    JoinNationalVoiceRoom(room->nationalRoomID, {this, [this] {
                                                     if (MySelfIsAnchorByNationalRoom()) SetNationalMemberRole(true);
                                                 }});
}

void PlayerRoomController::JoinNationalVoiceRoom(const std::string& roomID, const Action& joinSuccess) {
    auto* room = RoomCom();
    // Returns before the state is changed, so an empty id does not count as a failed join and
    // starts no pause.
    if (!room || roomID.empty()) return VantoLog::error("再加入语音房间前PlayerRoomCom为空或者公共麦ID为空！");
    auto* voice = Voice();
    // Set before the join is asked for: it keeps the next pass from starting a second one, and set
    // afterwards it could overwrite the result of a callback that had already run.
    room->NationalVoiceRoomState = VoiceRoomState::Joining;
    // Shared by the missing voice component and the refused join, so both wait out the same pause
    // before the next try.
    const auto failed = [this](const std::string&) {
        if (auto* failedRoom = RoomCom()) failedRoom->NationalVoiceRoomState = VoiceRoomState::JoinFail;
        _nationalJoinFailedAt = Time::Now();
    };
    if (!voice) return failed("");
    voice->JoinPubMicVoiceRoom(roomID,
                               {this,
                                [this, joinSuccess](const std::string&) {
                                    // Looked up again, since the component may have gone while the
                                    // join was under way.
                                    auto* joined = RoomCom();
                                    if (!joined) return;
                                    joined->NationalVoiceRoomState = VoiceRoomState::Joined;
                                    if (auto* voice = Voice()) {
                                        voice->_onNationalRoomMemberVoiceStateChanged = {
                                            this, &PlayerRoomController::OnMemberStateChangedByNationalRoom};
                                    }
                                    // Covers the anchors who were listed before the channel was
                                    // joined. In a team room the stage gets the team volume.
                                    SetPubMicRoomAnchorVoiceVolume(joined->IsTemaRoom()
                                                                       ? anchorVoiceVolumeByTeamModel
                                                                       : anchorVoiceVolumeByOneselfModel);
                                    if (joinSuccess) joinSuccess();
                                }},
                               {this, failed});
}

void PlayerRoomController::ExitNationalVoiceRoom() {
    auto* voice = Voice();
    // Without a joined channel there is nothing to leave, and the state and the pool stay as they
    // are.
    if (!voice || !voice->IsInPubMicVoiceRoom()) return;
    voice->ExitPubMicVoiceRoom({this,
                                [this] {
                                    if (auto* voice = Voice()) voice->_onNationalRoomMemberVoiceStateChanged = {};
                                    if (auto* room = RoomCom()) {
                                        // Exited is one of the states from which a new anchor
                                        // starts the next join; ExitFail, below, is not.
                                        room->NationalVoiceRoomState = VoiceRoomState::Exited;
                                        room->RemoveAllNationalAnchorMember();
                                    }
                                }},
                               {this, [this](const std::string&) {
                                    if (auto* room = RoomCom()) room->NationalVoiceRoomState = VoiceRoomState::ExitFail;
                                }});
}

void PlayerRoomController::OnMemberStateChangedByNationalRoom(const std::map<std::string, bool>& states) {
    if (auto* room = RoomCom()) ShowWhoTalks(room->NationalAnchorMemberPool, states);
}

void PlayerRoomController::SetPubMicRoomAnchorVoiceVolume(int volume) {
    const auto* room = RoomCom();
    auto* voice = Voice();
    if (!room || !voice) return;
    for (const auto& anchor : room->NationalAnchorMemberPool) {
        voice->AdjustUserPlaybackSignalVolume(VoiceRoomType::PicMic, anchor.Uid, volume);
    }
}

void PlayerRoomController::SetPubMicRoomAnchorVoiceVolume(const std::string& uid, int volume) {
    if (auto* voice = Voice()) voice->AdjustUserPlaybackSignalVolume(VoiceRoomType::PicMic, uid, volume);
}

}  // namespace vantoro
