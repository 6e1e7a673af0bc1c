#include <map>

#include "sandbox/families/presence.h"
#include "sandbox/log.h"

namespace vantoro::sandbox {
namespace {

inline const Status SIDE_FULL{4560, "这支队伍已经满员啦"};
inline const Status ALREADY_PLAYING{4561, "你已经在球场上了"};
inline const Status NOT_PLAYING{4562, "你不在球场上哦"};
inline const Status NO_PITCH{4563, "这里没有球场"};

constexpr int SIDE_SIZE = 3;
constexpr std::string_view SQUARE_TOWN = "02";
enum class RosterChange { Joined = 1, Left = 2, Refresh = 3 };

/// World units.
struct Spot {
    float x = 0;
    float z = 0;
};

/// The middle of each square's pitch, by colmar; the pitch runs 20 along z.
Spot PitchCentre(const Place& square) {
    return square.colmar == "102" ? Spot{9, 25.5f} : Spot{8.14f, 47.5f};
}

int Thousandths(float units) {
    return static_cast<int>(units * 1000);
}

/// The pitch of each square: who plays on which side. Everyone in the square hears of joins and departures, and a
/// user coming near is told who plays. Loop thread only.
class Pitches {
public:
    explicit Pitches(Presence& presence) : _presence(presence) {
        presence.OnLeave([this](const Presence::Occupant& occupant) { Remove(occupant, false); });
    }

    void ComeNear(const User& user) {
        const auto& occupant = Square(user);
        msg::MsgSoccerGroundPush push;
        push.set_index(static_cast<int>(RosterChange::Refresh));
        for (const auto& [uid, isRed] : _sides[occupant.spaceId]) {
            if (const auto* player = _presence.FindOccupant(uid)) *push.add_players() = Listed(*player, isRed);
        }
        if (push.players_size() > 0) user.Send(push);
    }

    void Join(const User& user, bool red, msg::MsgEnterSoccerGroundResp& reply) {
        auto& occupant = Square(user);
        auto& sides = _sides[occupant.spaceId];
        if (sides.contains(user.Uid())) throw ALREADY_PLAYING;
        int taken = 0;
        for (const auto& [_, isRed] : sides) taken += isRed == red ? 1 : 0;
        if (taken >= SIDE_SIZE) throw SIDE_FULL;
        sides[user.Uid()] = red;
        // Red starts in the low-z half, blue in the high one, side by side across the pitch.
        const Spot centre = PitchCentre(occupant.place);
        const Spot start{centre.x + 3.0f * static_cast<float>(taken - 1), centre.z + (red ? -4.0f : 4.0f)};
        occupant.state.set_posx(Thousandths(start.x));
        occupant.state.set_posy(Thousandths(start.z));
        reply.set_groundid("pitch-" + occupant.spaceId);
        reply.set_posx(occupant.state.posx());
        reply.set_posy(occupant.state.posy());
        Log("{} plays for {} in {}", user.Uid(), red ? "red" : "blue", occupant.spaceId);
        Tell(occupant.spaceId, RosterChange::Joined, Listed(occupant, red));
    }

    void Quit(const User& user, msg::MsgQuitSoccerGroundResp& reply) {
        auto& occupant = Square(user);
        if (!_sides[occupant.spaceId].contains(user.Uid())) throw NOT_PLAYING;
        Remove(occupant, true);
        reply.set_groundid("pitch-" + occupant.spaceId);
        reply.set_posx(occupant.state.posx());
        reply.set_posy(occupant.state.posy());
    }

    /// Passed on as one position sample.
    void Move(const User& user, const msg::easyPos& sample) {
        auto& occupant = Square(user);
        if (!_sides[occupant.spaceId].contains(user.Uid())) throw NOT_PLAYING;
        google::protobuf::RepeatedPtrField<msg::easyPos> samples;
        *samples.Add() = sample;
        _presence.Move(occupant, samples);
    }

private:
    Presence::Occupant& Square(const User& user) {
        Presence::Occupant* occupant = _presence.FindOccupant(user.Uid());
        if (!occupant || !occupant->isShown) throw NOT_IN_A_SPACE;
        if (occupant->place.town != SQUARE_TOWN) throw NO_PITCH;
        return *occupant;
    }

    static msg::soccerPlayer Listed(const Presence::Occupant& occupant, bool isRed) {
        msg::soccerPlayer player;
        *player.mutable_player() = occupant.state;
        player.set_isred(isRed);
        return player;
    }

    /// Off the pitch, beside its east touchline; the one who asked goes there, one who left the square only leaves
    /// the roster.
    void Remove(const Presence::Occupant& occupant, bool placeBeside) {
        const auto sides = _sides.find(occupant.spaceId);
        if (sides == _sides.end() || !sides->second.erase(occupant.Uid())) return;
        msg::soccerPlayer player = Listed(occupant, false);
        if (placeBeside) {
            const Spot centre = PitchCentre(occupant.place);
            player.mutable_player()->set_posx(Thousandths(centre.x + 8.2f));
            player.mutable_player()->set_posy(Thousandths(centre.z - 3.0f));
            auto* moved = _presence.FindOccupant(occupant.Uid());
            moved->state.set_posx(player.player().posx());
            moved->state.set_posy(player.player().posy());
        }
        Log("{} leaves the pitch in {}", occupant.Uid(), occupant.spaceId);
        Tell(occupant.spaceId, RosterChange::Left, player);
    }

    void Tell(const std::string& spaceId, RosterChange change, const msg::soccerPlayer& player) const {
        msg::MsgSoccerGroundPush push;
        push.set_index(static_cast<int>(change));
        *push.add_players() = player;
        for (const auto& uid : _presence.PresentIn(spaceId)) {
            const auto* present = _presence.FindOccupant(uid);
            if (present && present->user) present->user->Send(push);
        }
    }

    Presence& _presence;
    /// By space id, then uid: true for red.
    std::map<std::string, std::map<std::string, bool>> _sides;
};

}  // namespace

void ServePitch(GameServer& server, Presence& presence) {
    auto pitches = std::make_shared<Pitches>(presence);
    // Every space answers; only a square's has a pitch to tell of.
    server.Handle<msg::MsgEnterSGRangeReq, msg::MsgEnterSGRangeResp>(
        [pitches, &presence](User& user, const auto&, auto&) {
            const auto* occupant = presence.FindOccupant(user.Uid());
            if (occupant && occupant->isShown && occupant->place.town == SQUARE_TOWN) pitches->ComeNear(user);
        });
    server.Handle<msg::MsgEnterSoccerGroundReq, msg::MsgEnterSoccerGroundResp>(
        [pitches](User& user, const auto& request, auto& reply) { pitches->Join(user, request.red(), reply); });
    server.Handle<msg::MsgQuitSoccerGroundReq, msg::MsgQuitSoccerGroundResp>(
        [pitches](User& user, const auto&, auto& reply) { pitches->Quit(user, reply); });
    server.Handle<msg::MsgSoccerMoveReq, msg::MsgSoccerMoveResp>(
        [pitches](User& user, const auto& request, auto&) { pitches->Move(user, request.sm()); });
}

}  // namespace vantoro::sandbox
