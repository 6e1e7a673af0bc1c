#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sandbox/families/presence.h"
#include "sandbox/families/voice.h"

namespace vantoro::sandbox {

/// Team rooms: a user who asks is put into a room with whoever stands near, and the members hear of each change with
/// where everyone stands. A room of one is dissolved. Its id names its voice channel, which only its members may
/// join, and its chat lines go to the other members. Residents can be members too; they only stand there. Those whom
/// another family keeps apart (on a stage, at a chat seat, in a match) are taken out of their room and into no new
/// one, whether another asks or they do. Loop thread only.
class Rooms {
public:
    /// How far from the asker another may stand, in world units.
    static constexpr float NEAR = 3.5f;

    Rooms(GameServer& server, Presence& presence, VoiceChannels& channels);

    /// The members of the user's room, the user included; empty when in none.
    std::vector<std::string> RoomOf(const std::string& uid) const;
    /// Takes the user out of its room and tells the other members; a room left with one member is dissolved. For a
    /// user whose client has already ended the room for itself, as it does when it leaves the room, goes on a stage,
    /// sits down at a chat seat or joins a match, and so hears nothing.
    void Remove(const std::string& uid);
    /// Nobody for whom the test holds is taken into a room.
    void KeepApart(std::function<bool(const Presence::Occupant&)> isApart) { _apart.push_back(std::move(isApart)); }

private:
    struct Room {
        std::string spaceId;
        std::vector<std::string> members;
    };

    void Connect(const User& user, const msg::MsgRoomConnectReq& request);
    void Take(const std::string& roomId, const std::string& uid, int changeType);
    /// Takes an asker out of its room for another, and tells it so too.
    void TakeOut(const User& user, std::string roomId);
    bool IsApart(const Presence::Occupant& occupant) const;
    void Talk(const User& user, const msg::MsgTalkInRoomReq& request) const;
    void Push(const std::string& roomId, int changeType, const std::string& changed) const;
    const std::string* RoomIdOf(const std::string& uid) const;

    Presence& _presence;
    std::map<std::string, Room> _rooms;
    int _lastRoom = 0;
    std::vector<std::function<bool(const Presence::Occupant&)>> _apart;
};

}  // namespace vantoro::sandbox
