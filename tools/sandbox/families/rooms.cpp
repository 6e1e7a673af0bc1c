#include "sandbox/families/rooms.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace vantoro::sandbox {
namespace {

const Status NOBODY_NEAR{4502, "附近没有人哦"};
/// Also "no room to enter": on the stage, at a chat seat or in a match there is none, and its client says nothing.
const Status KEPT_APART{4502, "现在不能加入小队哦"};
const Status NOT_A_MEMBER{4403, "你不在这个小队里"};

/// Kinds of change in `MsgRoomInfoPush`.
constexpr int JOINED = 1, LEFT = 2, CREATED = 3, DISSOLVED = 4;

float DistanceOf(const msg::easyPos& position, int x, int y) {
    return std::hypot(static_cast<float>(position.posx() - x), static_cast<float>(position.posy() - y)) / 1000;
}

}  // namespace

Rooms::Rooms(GameServer& server, Presence& presence, VoiceChannels& channels) : _presence(presence) {
    server.Handle<msg::MsgRoomConnectReq, msg::MsgRoomConnectResp>(
        [this](User& user, const auto& request, auto&) { Connect(user, request); });
    server.Handle<msg::MsgRoomDisconnectReq, msg::MsgRoomDisconnectResp>(
        [this](User& user, const auto&, auto&) { Remove(user.Uid()); });
    server.Handle<msg::MsgTalkInRoomReq, msg::MsgTalkInRoomResp>([this](User& user, const auto& request, auto& reply) {
        reply.set_msgid(request.msgid());
        Talk(user, request);
    });
    presence.OnLeave([this](const Presence::Occupant& occupant) { Remove(occupant.Uid()); });
    channels.Add([this](const User& user, const std::string& channel) {
        const auto* roomId = RoomIdOf(user.Uid());
        return roomId && *roomId == channel;
    });
}

std::vector<std::string> Rooms::RoomOf(const std::string& uid) const {
    const auto* roomId = RoomIdOf(uid);
    return roomId ? _rooms.at(*roomId).members : std::vector<std::string>{};
}

void Rooms::Connect(const User& user, const msg::MsgRoomConnectReq& request) {
    Presence::Occupant* occupant = _presence.FindOccupant(user.Uid());
    if (!occupant || !occupant->isShown) throw NOT_IN_A_SPACE;
    // Its client asks only before it hears that it went on the stage, sat down or joined the match.
    if (IsApart(*occupant)) throw KEPT_APART;
    // The user stands where the request says; the samples may not have caught up.
    occupant->state.set_posx(request.posx());
    occupant->state.set_posy(request.posy());
    occupant->state.set_rotation(request.rotation());

    std::string nearUid;
    float nearest = NEAR;
    for (const auto& other : _presence.MapOf(occupant->spaceId)) {
        if (other.uid() == user.Uid()) continue;
        const Presence::Occupant* near = _presence.FindOccupant(other.uid());
        if (!near || near->state.lma() || IsApart(*near)) continue;  // in do-not-disturb, on a stage or at a chat seat
        const float distance = DistanceOf(other, request.posx(), request.posy());
        if (distance <= nearest) {
            nearest = distance;
            nearUid = other.uid();
        }
    }
    if (nearUid.empty()) throw NOBODY_NEAR;
    const auto* ownRoomId = RoomIdOf(user.Uid());
    const auto* nearRoomId = RoomIdOf(nearUid);
    // Two who come near each other at once both ask; the first request has put them together, and its push has told
    // the second asker so before this reply.
    if (ownRoomId && nearRoomId && *ownRoomId == *nearRoomId) return;
    if (ownRoomId) TakeOut(user, *ownRoomId);
    if (const auto* roomId = RoomIdOf(nearUid)) return Take(*roomId, user.Uid(), JOINED);
    const std::string roomId = fmt::format("team{}", ++_lastRoom);
    _rooms[roomId] = {.spaceId = occupant->spaceId, .members = {nearUid}};
    Take(roomId, user.Uid(), CREATED);
}

void Rooms::Take(const std::string& roomId, const std::string& uid, int changeType) {
    _rooms.at(roomId).members.push_back(uid);
    Push(roomId, changeType, uid);
}

void Rooms::TakeOut(const User& user, std::string roomId) {
    Remove(user.Uid());
    // Unlike those who leave by themselves, the asker has not ended the room on its own: for it, the room is over.
    msg::MsgRoomInfoPush ended;
    ended.set_roomid(roomId);
    ended.set_changemember(user.Uid());
    ended.set_changetype(DISSOLVED);
    user.Send(ended);
}

bool Rooms::IsApart(const Presence::Occupant& occupant) const {
    return std::ranges::any_of(_apart, [&](const auto& isApart) { return isApart(occupant); });
}

void Rooms::Remove(const std::string& uid) {
    const auto* found = RoomIdOf(uid);
    if (!found) return;
    const std::string roomId = *found;
    Room& room = _rooms.at(roomId);
    std::erase(room.members, uid);
    // Residents talk to nobody: a room with no user left in it is over too.
    const bool anyUser = std::ranges::any_of(room.members, [&](const std::string& member) {
        const auto* occupant = _presence.FindOccupant(member);
        return occupant && occupant->user;
    });
    if (room.members.size() > 1 && anyUser) return Push(roomId, LEFT, uid);
    Push(roomId, DISSOLVED, uid);
    _rooms.erase(roomId);
}

void Rooms::Talk(const User& user, const msg::MsgTalkInRoomReq& request) const {
    const auto* roomId = RoomIdOf(user.Uid());
    if (!roomId || *roomId != request.roomid()) throw NOT_A_MEMBER;
    msg::MsgTalkInRoomPush push;
    push.set_uid(user.Uid());
    push.set_content(request.content());
    push.set_nickname(user.profile.nickname());
    push.set_model(user.profile.model());
    for (const auto& member : _rooms.at(*roomId).members) {
        const auto* occupant = _presence.FindOccupant(member);
        if (member != user.Uid() && occupant && occupant->user) occupant->user->Send(push);
    }
}

void Rooms::Push(const std::string& roomId, int changeType, const std::string& changed) const {
    const Room& room = _rooms.at(roomId);
    msg::MsgRoomInfoPush push;
    push.set_roomid(roomId);
    push.set_changemember(changed);
    push.set_changetype(changeType);
    if (changeType != DISSOLVED) {
        for (const auto& member : room.members) {
            const auto* occupant = _presence.FindOccupant(member);
            if (!occupant) continue;
            auto& entry = *push.add_members();
            entry.set_uid(member);
            auto& pose = *entry.add_allpos();
            pose.set_posx(occupant->state.posx());
            pose.set_posy(occupant->state.posy());
            pose.set_posz(occupant->state.posz());
            pose.set_rotation(occupant->state.rotation());
        }
    }
    for (const auto& member : room.members) {
        const auto* occupant = _presence.FindOccupant(member);
        if (occupant && occupant->user) occupant->user->Send(push);
    }
}

const std::string* Rooms::RoomIdOf(const std::string& uid) const {
    for (const auto& [id, room] : _rooms) {
        if (std::ranges::find(room.members, uid) != room.members.end()) return &id;
    }
    return nullptr;
}

}  // namespace vantoro::sandbox
