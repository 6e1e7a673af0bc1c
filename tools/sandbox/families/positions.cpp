#include <algorithm>

#include "sandbox/families/presence.h"
#include "sandbox/families/rooms.h"

namespace vantoro::sandbox {
namespace {

/// Kinds of state block that a client may report; the online state is the server's own.
constexpr int ONLINE_BLOCK = 1, ANIMATION_BLOCK = 2, EFFECT_BLOCK = 3;
constexpr int BUSY = 3;
constexpr int BASIC_ANIMATION = 1, SITTING = 2;
inline const Status SEAT_TAKEN{4559, "这个座位有人了"};

Presence::Occupant& Shown(Presence& presence, const User& user) {
    Presence::Occupant* occupant = presence.FindOccupant(user.Uid());
    if (!occupant || !occupant->isShown) throw NOT_IN_A_SPACE;
    return *occupant;
}

bool IsSitting(const msg::simpleSyncBlock& block) {
    return block.ssbtype() == ANIMATION_BLOCK && block.key() == BASIC_ANIMATION && block.value() == SITTING;
}

/// A configuration names its space in full, of which colmar and town count, or by its town alone.
bool Configures(const msg::interactionConfig& config, const Place& place) {
    const std::string& id = config.senceid();
    if (std::ranges::count(id, '-') < 2) return id == place.town;
    return id.starts_with(place.colmar + "-" + place.town + "-");
}

/// By its state blocks, the occupant sits at a seat that its space's configuration marks as one for chatting.
bool SitsAtAChatSeat(const Presence::Occupant& occupant) {
    for (const auto& block : occupant.state.ssblist()) {
        if (!IsSitting(block)) continue;
        for (const auto& config : DynamicConfig().aboutinteraction()) {
            if (!Configures(config, occupant.place)) continue;
            for (const auto& seat : config.interactionlist()) {
                if (seat.normal().id() == block.targetid()) return seat.ischat();
            }
        }
    }
    return false;
}

}  // namespace

void ServePositions(GameServer& server, Presence& presence, Rooms& rooms) {
    rooms.KeepApart(SitsAtAChatSeat);
    // Everyone in the space is in view, and arrivals and departures go out as player lists, so the reply lists nobody.
    server.Handle<msg::MsgPosReq, msg::MsgPosResp>(
        [&](User& user, const auto& request, auto&) { presence.Move(Shown(presence, user), request.allpos()); });

    // A client stands its avatar up as it leaves a space, so a block can come between two spaces: it is kept for the
    // next one, or dropped when the user is in none.
    server.Handle<msg::MsgStatusReq, msg::MsgStatusResp>([&](User& user, const auto& request, auto&) {
        const int kind = request.ssb().ssbtype();
        if (kind != ANIMATION_BLOCK && kind != EFFECT_BLOCK) throw NOT_ALLOWED;
        Presence::Occupant* found = presence.FindOccupant(user.Uid());
        if (!found) return;
        Presence::Occupant& occupant = *found;
        msg::simpleSyncBlock block = request.ssb();
        block.set_originid(user.Uid());
        const bool sitsDown = IsSitting(block);
        if (sitsDown && presence.SeatedAt(occupant.spaceId, block.targetid(), block.extraint(), user.Uid())) {
            throw SEAT_TAKEN;
        }
        presence.Change(occupant, block);
        if (sitsDown && SitsAtAChatSeat(occupant)) rooms.Remove(user.Uid());
    });

    // A user who has put the client into the background is busy for the others.
    server.Handle<msg::MsgChangeBGReq, msg::MsgChangeBGResp>([&](User& user, const auto& request, auto&) {
        Presence::Occupant* occupant = presence.FindOccupant(user.Uid());
        if (!occupant || occupant->state.scenestatus() == (request.leave() ? BUSY : 1)) return;
        msg::simpleSyncBlock block;
        block.set_ssbtype(ONLINE_BLOCK);
        block.set_key(BUSY);
        block.set_value(request.leave() ? 1 : 0);
        block.set_originid(user.Uid());
        presence.Change(*occupant, block);
    });
}

}  // namespace vantoro::sandbox
