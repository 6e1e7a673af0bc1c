/*
 * Keeps two voice channels, the team's and the stage's, on one shared engine. A join stores its
 * callbacks in a Room and asks the server for a token; the channel opens only if the reply still
 * finds a room with that id. Refusals are asked again after a pause, until the retries run out.
 * Leaving or failing empties the Room, so late tokens and pending retries have nothing left to act
 * on. Beside this, a timer polls for the microphone permission, and the engine's volume reports
 * become two maps of who speaks. OnInit has to come before a join, which fails without an engine.
 */
#include "session/voice/voice_component.h"

#include <fmt/format.h>

#include "engine/audio/voice_engine.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/kv_component.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/settings.h"
#include "framework/core/timer_mgr.h"
#include "framework/core/vantoro.h"
#include "framework/platform/device_helpers.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"
#include "session/voice/voice_id_helper.h"

namespace vantoro {
namespace {

constexpr char MIC_OPEN[] = "MicOpen";
constexpr char MIC_GRANTED[] = "1";
constexpr int FULL_VOLUME = 100;

Vantoro& Root() {
    return Vantoro::Init();
}

// Asked anew on each call and not stored here, since the player may answer the permission prompt
// long after a join.
bool MicGranted() {
    return PermissionHelper::CheckMic() == MIC_GRANTED;
}

/// "host:port" of the relay.
std::pair<std::string, int> RelayAddress() {
    // The last colon divides the two, so "a:b:70" gives host "a:b" and port 70. Without a colon
    // the host is empty and the port 0.
    const std::string& relay = Settings::Instance().voiceRelay;
    const auto colon = relay.rfind(':');
    if (colon == std::string::npos) return {};
    return {relay.substr(0, colon), std::atoi(relay.c_str() + colon + 1)};
}

}  // namespace

VoiceComponent::VoiceComponent() = default;

// The channels leave before the engine goes.
VoiceComponent::~VoiceComponent() {
    // The timer manager can already be gone when the root is being torn down, hence the second
    // test.
    if (_micTimer && Root().TimerMgr) Root().TimerMgr->DestroyTimer(_micTimer);
    _team.channel.reset();
    _pubMic.channel.reset();
}

void VoiceComponent::OnInit() {
    BaseComponent::OnInit();
    const auto [host, port] = RelayAddress();
    _engine = voice::VoiceEngine::Create(Settings::Instance().voiceAppId, host, port);
    // Without the voice service everything else works.
    if (!_engine) return VantoLog::Debug("语音服务未配置");
    _engine->EnableAudioVolumeIndication(VOLUME_INTERVAL_MS, true);
    _engine->EnableLocalAudio(true);
    _engine->volumeIndication.Add(this, &VoiceComponent::OnVolumeIndicationCallBack);
}

// Range has no channel here and gives null, which the callers turn into false.
VoiceComponent::Room* VoiceComponent::RoomOf(VoiceRoomType type) {
    if (type == VoiceRoomType::Team) return &_team;
    if (type == VoiceRoomType::PicMic) return &_pubMic;
    return nullptr;
}

// ---- Joining ----

void VoiceComponent::JoinTeamVoiceRoom(const std::string& roomID, JoinVoiceRoomSuccess success,
                                       JoinVoiceRoomFail fail) {
    Join(_team, roomID, std::move(success), std::move(fail), "team channel is exist!");
}

void VoiceComponent::JoinPubMicVoiceRoom(const std::string& roomID, JoinVoiceRoomSuccess success,
                                         JoinVoiceRoomFail fail) {
    Join(_pubMic, roomID, std::move(success), std::move(fail), "pubMic channel is exist!");
}

void VoiceComponent::Join(Room& room, const std::string& roomID, JoinVoiceRoomSuccess success, JoinVoiceRoomFail fail,
                          const char* existText) {
    // Only an open channel refuses a second join, and the Room stays as it was. While a token is
    // still awaited, a new join takes over the Room and the earlier callbacks are dropped without
    // being called.
    if (room.channel) return fail(existText);
    room.id = roomID;
    room.success = std::move(success);
    room.fail = std::move(fail);
    room.refusedTokens = 0;
    // Ends the pause of an earlier join, which would otherwise ask for a token for the old room.
    room.retry.reset();
    // The join does not wait for the answer: the token is asked for at once, and RequestUserMic
    // restarts capture once permission is there.
    CheckRequestUserMic();
    GetVoiceRoomToken(roomID);
}

void VoiceComponent::GetVoiceRoomToken(const std::string& roomID) {
    msg::MsgAgoraTokenReq request;
    // The token is asked for under the same voice id that OpenChannel later joins with.
    request.mutable_req()->set_uid(std::to_string(OwnVoiceId()));
    request.set_roomid(roomID);
    // Paired by serial, so that a refusal that names no room still finds its join.
    Root().Net->SendAndListen<msg::MsgAgoraTokenResp>(
        request, this, [this, roomID](const msg::MsgAgoraTokenResp& reply) { AgoraTokenRespCallBack(roomID, reply); });
}

// Serves first tokens and renewals alike; an existing channel tells them apart. The tests for an
// empty id keep an idle room from being matched.
void VoiceComponent::AgoraTokenRespCallBack(const std::string& roomID, const msg::MsgAgoraTokenResp& reply) {
    // A join that has been given up, or replaced, wants no token.
    Room* room = !_team.id.empty() && _team.id == roomID       ? &_team
                 : !_pubMic.id.empty() && _pubMic.id == roomID ? &_pubMic
                                                               : nullptr;
    if (!room) return;
    if (reply.codemsg().code() != 200) {
        VantoLog::error("获取Token失败！");
        if (room->channel) return;  // a renewal: the channel goes on until the relay lets it go
        // The count goes up on each refusal, but the toast comes only on the first one of a join,
        // and not if this room was the last one told of.
        if (room->refusedTokens++ == 0 && room->toldRefusal != roomID) {
            room->toldRefusal = roomID;
            Root().UIToast->ToastErrorCode(reply.codemsg());
        }
        // With TOKEN_RETRIES at 3, refusals 1 to 3 each lead to another request and the fourth, 4
        // > 3, fails the join.
        if (room->refusedTokens > TOKEN_RETRIES) {
            return FailJoin(*room, fmt::format("get token fail! code : {}", reply.codemsg().code()));
        }
        // The routine lives in this scope, so Join, Exit and FailJoin can end the wait by
        // resetting it.
        room->retry = std::make_unique<Scope>();
        ::vantoro::StartRoutine(room->retry.get(), RetryToken(roomID));
        return;
    }
    if (room->channel) {
        room->channel->RenewToken(reply.agoratoken());
        return;
    }
    OpenChannel(*room, reply.agoratoken());
}

// The id is taken by value because the routine goes on after the caller has returned, when a
// reference could dangle.
Routine VoiceComponent::RetryToken(std::string roomID) {
    co_await Seconds(TOKEN_RETRY_SECONDS);
    GetVoiceRoomToken(roomID);
}

// Creates the channel, attaches its handlers and then joins, in this order, so that nothing the
// channel reports during the join is missed. Each failure goes through FailJoin, which drops the
// channel again.
void VoiceComponent::OpenChannel(Room& room, const std::string& token) {
    const bool isTeam = &room == &_team;
    if (!_engine) return FailJoin(room, isTeam ? "join team room fail! code : -1" : "join PubMic room fail! code : -1");
    room.channel = _engine->CreateChannel(room.id);
    auto& channel = *room.channel;
    // The channel was created under the room's id, so the request finds the same Room again and
    // its reply ends in RenewToken.
    channel.tokenPrivilegeWillExpire.Add(
        this, [this](const std::string& channelId, const std::string&) { GetVoiceRoomToken(channelId); });
    channel.refused.Add(this, [this, &room, isTeam] {
        FailJoin(room, isTeam ? "join team room fail! refused" : "join PubMic room fail! refused");
    });
    if (isTeam) {
        // The channel is already stored in the Room, which AdjustUserPlaybackSignalVolume needs to
        // reach it.
        channel.userJoined.Add(this, [this](const std::string&, std::uint32_t uid, int) {
            AdjustUserPlaybackSignalVolume(VoiceRoomType::Team, uid, FULL_VOLUME);
        });
    }
    channel.SetClientRole(voice::ClientRole::Broadcaster);
    // The setting counts as open when it was never stored. A stored 0, or no microphone, joins the
    // team muted; the stage always joins without publishing, whatever the setting says.
    const bool publish = isTeam && Root().KV->GetInt(MIC_OPEN, 1) != 0 && CanCapture();
    const int code = channel.Join(token, "", OwnVoiceId(), {.subscribeAudio = true, .publishLocalAudio = publish});
    if (code != voice::OK) {
        return FailJoin(
            room, (isTeam ? "join team room fail! code : " : "join PubMic room fail! code : ") + std::to_string(code));
    }
    if (isTeam) {
        // What is published, not what was wished for: a muted join shows as muted.
        isPushVoiceStream = publish;
        VantoLog::Debug("加入小队房间成功");
    } else {
        VantoLog::Debug("加入公共麦房间成功");
    }
    room.toldRefusal.clear();  // a later refusal is news again
    // Told last, when the channel and the flag are already set. The fail callback stays stored, so
    // a refusal that comes after the join still reaches the caller.
    room.success(room.id);
}

void VoiceComponent::FailJoin(Room& room, const std::string& message) {
    // Taken out before the Room is emptied and called after it, so a handler that joins again at
    // once finds a free Room and its new join is not wiped.
    const auto fail = std::exchange(room.fail, {});
    room.success = {};
    room.id.clear();
    room.channel.reset();
    room.retry.reset();
    fail(message);
}

// ---- Leaving ----

void VoiceComponent::ExitTeamVoiceRoom() {
    Exit(_team);
}

void VoiceComponent::ExitPubMicVoiceRoom() {
    Exit(_pubMic);
}

// Leaves without telling anyone. Emptying the id makes a token on its way find no room, and
// dropping the scope stops a pending retry.
void VoiceComponent::Exit(Room& room) {
    room.channel.reset();
    room.id.clear();
    room.success = {};
    room.fail = {};
    room.retry.reset();
}

void VoiceComponent::ExitTeamVoiceRoom(ExitVoiceRoomSuccess success, ExitVoiceRoomFail fail) {
    Exit(_team, std::move(success), std::move(fail), "team channel is nonentity");
}

void VoiceComponent::ExitPubMicVoiceRoom(ExitVoiceRoomSuccess success, ExitVoiceRoomFail fail) {
    Exit(_pubMic, std::move(success), std::move(fail), "pubMic channel is nonentity");
}

void VoiceComponent::Exit(Room& room, ExitVoiceRoomSuccess success, ExitVoiceRoomFail fail, const char* noneText) {
    if (!room.channel) {
        // A join that still waits for its token is given up, so that its token opens nothing.
        Exit(room);
        // The caller hears of a failure even when a waiting join has just been cancelled, as there
        // was no channel to leave.
        return fail(noneText);
    }
    const int code = room.channel->Leave();
    // The Room is left untouched here, so the channel still counts as joined and the exit can be
    // tried again.
    if (code != voice::OK) return fail(fmt::format("quit team room fail! leaveCode: {} releaseCode: {}", code, 0));
    Exit(room);
    if (&room == &_team) isPushVoiceStream = false;
    success();
}

// ---- The stage's role, mutes and volumes ----

void VoiceComponent::SetPubMicMemberRole(bool isAnchor) {
    if (!_pubMic.channel) return VantoLog::error("PubMicChannel Is Null!");
    const int code =
        _pubMic.channel->SetClientRole(isAnchor ? voice::ClientRole::Broadcaster : voice::ClientRole::Audience);
    // A refused change returns before the flag is set, so the flag keeps describing the role that
    // is in force.
    if (code != voice::OK) return VantoLog::error("Set Client Role Error! codeID:" + std::to_string(code));
    isPushVoiceStream = isAnchor;
}

bool VoiceComponent::IsInPubMicVoiceRoom() const {
    return _pubMic.channel != nullptr;
}

bool VoiceComponent::IsInTeamVoiceRoom() const {
    return _team.channel != nullptr;
}

// The flag alone is not enough: permission and microphone can change after publishing began, so
// both are asked again.
bool VoiceComponent::GetLocalAudioStreamIsPush() const {
    return MicGranted() && isPushVoiceStream && CanCapture();
}

bool VoiceComponent::CanCapture() const {
    return _engine && _engine->HasMicrophone();
}

bool VoiceComponent::SetLocalAudioStream(VoiceRoomType type, bool isMute) {
    // Without a microphone nothing can be opened; the wish of "MicOpen" stays for when there is one.
    if (!MicGranted() || (!isMute && !CanCapture())) return false;
    Room* room = RoomOf(type);
    if (!room || !room->channel || room->channel->MuteLocalAudioStream(isMute) != voice::OK) return false;
    // Only the team's choice is stored, and OpenChannel reads it at the next team join. The
    // stage's lasts no longer than its channel.
    if (type == VoiceRoomType::Team) Root().KV->SetInt(MIC_OPEN, isMute ? 0 : 1);
    isPushVoiceStream = !isMute;
    return true;
}

bool VoiceComponent::SetAllRemoteAudioStream(VoiceRoomType type, bool isMute) {
    Room* room = RoomOf(type);
    return room && room->channel && room->channel->MuteAllRemoteAudioStreams(isMute) == voice::OK;
}

bool VoiceComponent::SetRemoteAudioStreamByUid(VoiceRoomType type, const std::string& uid, bool isMute) {
    Room* room = RoomOf(type);
    return room && room->channel &&
           room->channel->MuteRemoteAudioStream(VoiceIdHelper::GetVoiceId(uid), isMute) == voice::OK;
}

bool VoiceComponent::AdjustUserPlaybackSignalVolume(VoiceRoomType type, std::uint32_t voiceId, int volume) {
    Room* room = RoomOf(type);
    return room && room->channel && room->channel->AdjustUserPlaybackSignalVolume(voiceId, volume) == voice::OK;
}

bool VoiceComponent::AdjustUserPlaybackSignalVolume(VoiceRoomType type, const std::string& uid, int volume) {
    return AdjustUserPlaybackSignalVolume(type, VoiceIdHelper::GetVoiceId(uid), volume);
}

// Switches capture for the whole engine, so for both rooms. The publish flag and the stored
// setting stay, and coming back needs no new unmute.
void VoiceComponent::SetAppPauseVoiceState(bool pauseStatus) {
    if (_engine) _engine->EnableLocalAudio(!pauseStatus);
}

// ---- The microphone's permission ----

void VoiceComponent::CheckRequestUserMic() {
    // With permission already given the event fires at once and no timer is started.
    if (MicGranted()) return Root().Event->Fire(RequestSuccMicEvent{});
    PermissionHelper::CheckAndRequestMic();
    // One timer serves both rooms, however often a join asks.
    if (_micTimer) return;
    _micTimer = Root().TimerMgr->CreateTimer(MIC_CHECK_SECONDS, true, false, {this, &VoiceComponent::RequestUserMic});
    Root().TimerMgr->StartTimer(_micTimer);
}

// Each tick has one of three outcomes. A channel without permission keeps waiting; a channel with
// permission restarts capture, fires the event and ends the polling; with no channel the polling
// just ends, and a later join starts it again.
void VoiceComponent::RequestUserMic() {
    const bool hasChannel = _team.channel || _pubMic.channel;
    if (hasChannel && !MicGranted()) return;
    if (hasChannel && _engine) {
        // Capture starts again now that it may.
        _engine->EnableLocalAudio(false);
        _engine->EnableLocalAudio(true);
        Root().Event->Fire(RequestSuccMicEvent{});
    }
    // The id goes back to 0, which lets CheckRequestUserMic start a new timer and keeps the
    // destructor from destroying this one twice.
    Root().TimerMgr->DestroyTimer(std::exchange(_micTimer, 0));
}

// ---- Who speaks ----

void VoiceComponent::OnVolumeIndicationCallBack(const std::vector<voice::VolumeInfo>& speakers, int /*loudest*/) {
    // Both maps are built anew from each report, so a player who is missing from it is absent from
    // the map, not false.
    teamMonitorUid.clear();
    pubMicMonitorUid.clear();
    for (const auto& speaker : speakers) {
        // Uid 0 is the local user, who goes into both maps under the account's uid and is judged
        // by voice detection, not by the volume limit.
        if (speaker.uid == 0) {
            const auto& own = AccountManager::Instance().Uid();
            teamMonitorUid[own] = pubMicMonitorUid[own] = speaker.vad;
            continue;
        }
        const auto uid = VoiceIdHelper::GetUid(speaker.uid);
        // A voice id that has not been cached has no uid to show and is skipped.
        if (!uid) continue;
        // The limit itself is still silence: 50 does not count as speaking, 51 does.
        const bool speaks = speaker.volume > SPEAKING_VOLUME;
        if (!_team.id.empty() && speaker.channelId == _team.id) teamMonitorUid[*uid] = speaks;
        if (!_pubMic.id.empty() && speaker.channelId == _pubMic.id) pubMicMonitorUid[*uid] = speaks;
    }
    // Either may be replaced or cleared by the other's handler.
    const auto team = _onTeamRoomMemberVoiceStateChanged;
    const auto national = _onNationalRoomMemberVoiceStateChanged;
    team(teamMonitorUid);
    national(pubMicMonitorUid);
}

std::uint32_t VoiceComponent::OwnVoiceId() const {
    return static_cast<std::uint32_t>(AccountManager::Instance().AccountInfo.voiceid());
}

}  // namespace vantoro
