#include <chrono>
#include <map>

#include "sandbox/families/presence.h"
#include "sandbox/log.h"

namespace vantoro::sandbox {
namespace {

inline const Status TENT_TAKEN{4556, "这顶帐篷已经有人租啦"};
inline const Status ONE_TENT_EACH{4557, "你已经租了一顶帐篷"};
inline const Status NOT_THE_RENTER{4403, "只有帐篷的主人可以这样做"};
inline const Status NOT_IN_THE_TENT{4558, "TA不在你的帐篷里"};

constexpr std::int64_t RENTAL_SECONDS = 3600;
constexpr std::string_view TENT_TOWN = "04";

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct Rental {
    std::string name;
    std::string renterUid;
    std::string renterName;
    int renterModel = 0;
    bool isStar = false;
    /// Unix seconds.
    std::int64_t ends = 0;
};

/// Who rents which tent, for an hour each. A rental that has run out, or been given up, sends everyone inside back to
/// the square. Loop thread only.
class Tents {
public:
    explicit Tents(Presence& presence) : _presence(presence) {}

    Place Existing(const std::string& tentId) {
        auto place = _presence.FindPlace(tentId);
        if (!place || place->town != TENT_TOWN) throw UNKNOWN_SPACE;
        return std::move(*place);
    }

    void Rent(const User& user, const msg::MsgApplyTentReq& request) {
        EndRunOut();
        const Place tent = Existing(request.spaceid());
        if (_rentals.contains(tent.Id())) throw TENT_TAKEN;
        for (const auto& [_, rental] : _rentals) {
            if (rental.renterUid == user.Uid()) throw ONE_TENT_EACH;
        }
        _rentals[tent.Id()] = {.name = request.tname(),
                               .renterUid = user.Uid(),
                               .renterName = request.spaceonwername(),
                               .renterModel = request.spaceownermodel(),
                               .isStar = request.starcreate(),
                               .ends = Now() + RENTAL_SECONDS};
        Log("{} rents {} as {}", user.Uid(), tent.Id(), request.tname());
        Announce(tent);
    }

    void Tell(const User& user, const std::string& tentId) {
        EndRunOut();
        user.Send(DetailsOf(Existing(tentId)));
    }

    /// By its renter, or a privileged user.
    void GiveUp(const User& user, const std::string& tentId) {
        EndRunOut();
        const Place tent = Existing(tentId);
        const auto rental = _rentals.find(tent.Id());
        if (rental == _rentals.end() || (rental->second.renterUid != user.Uid() && !user.privileged)) {
            throw NOT_THE_RENTER;
        }
        End(tent);
    }

    /// By the renter of the tent that both are in.
    void SendOut(const User& user, const std::string& visitorUid) {
        EndRunOut();
        const Presence::Occupant* renter = _presence.FindOccupant(user.Uid());
        const auto rental = renter ? _rentals.find(renter->spaceId) : _rentals.end();
        if (rental == _rentals.end() || rental->second.renterUid != user.Uid()) throw NOT_THE_RENTER;
        Presence::Occupant* visitor = _presence.FindOccupant(visitorUid);
        if (!visitor || visitor->spaceId != renter->spaceId || visitorUid == user.Uid()) throw NOT_IN_THE_TENT;
        MoveToSquare(*visitor);
    }

    /// Someone came into or left a rented tent: its head count changed.
    void OnCountChanged(const std::string& spaceId) {
        if (_rentals.contains(spaceId)) {
            if (auto tent = _presence.FindPlace(spaceId)) Announce(*tent);
        }
    }

    void EndRunOut() {
        std::vector<Place> runOut;
        for (const auto& [id, rental] : _rentals) {
            if (rental.ends <= Now()) runOut.push_back(*_presence.FindPlace(id));
        }
        for (const auto& tent : runOut) End(tent);
    }

private:
    static std::string SquareOf(const Place& tent) { return tent.colmar + "-02-02"; }

    msg::MsgTentDetailsPush DetailsOf(const Place& tent) const {
        msg::MsgTentDetailsPush push;
        push.set_spaceid(tent.Id());
        push.set_spacenumnow(_presence.CountIn(tent.Id()));
        const auto rental = _rentals.find(tent.Id());
        if (rental == _rentals.end()) return push;
        push.set_spacename(rental->second.name);
        push.set_spaceonwername(rental->second.renterName);
        push.set_spaceownermodel(rental->second.renterModel);
        push.set_deadtime(rental->second.ends);
        push.set_spaceowneruid(rental->second.renterUid);
        push.set_starcreate(rental->second.isStar);
        return push;
    }

    /// Everyone in the tent's square and in the tent hears of it.
    void Announce(const Place& tent) {
        const auto details = DetailsOf(tent);
        for (const auto& spaceId : {SquareOf(tent), tent.Id()}) {
            for (const auto& uid : _presence.PresentIn(spaceId)) {
                const auto* occupant = _presence.FindOccupant(uid);
                if (occupant && occupant->user) occupant->user->Send(details);
            }
        }
    }

    void End(const Place& tent) {
        _rentals.erase(tent.Id());
        Log("{} is free again", tent.Id());
        for (const auto& uid : _presence.PresentIn(tent.Id())) {
            if (auto* occupant = _presence.FindOccupant(uid)) MoveToSquare(*occupant);
        }
        Announce(tent);
    }

    /// As if the user had asked to enter the square: the reply that comes unasked takes the client there.
    void MoveToSquare(Presence::Occupant& occupant) {
        const User* user = occupant.user;
        const auto square = _presence.FindPlace(SquareOf(occupant.place));
        if (!user || !square) return _presence.Leave(occupant.Uid());
        _presence.Enter(user->profile, user, *square);
        msg::MsgEnterScenceResp moved;
        moved.mutable_codemsg()->set_code(200);
        moved.set_forward(square->Id());
        user->Send(moved);
    }

    Presence& _presence;
    /// By tent id.
    std::map<std::string, Rental> _rentals;
};

}  // namespace

void ServeTents(GameServer& server, Presence& presence) {
    auto tents = std::make_shared<Tents>(presence);
    presence.WatchCounts([tents](const std::string& spaceId) { tents->OnCountChanged(spaceId); });

    server.Handle<msg::MsgApplyTentReq, msg::MsgApplyTentResp>(
        [tents](User& user, const auto& request, auto&) { tents->Rent(user, request); });
    server.Handle<msg::MsgGetTentDetailsReq, msg::MsgGetTentDetailsResp>(
        [tents](User& user, const auto& request, auto&) { tents->Tell(user, request.spaceid()); });
    server.Handle<msg::MsgDissolveTentReq, msg::MsgDissolveTentResp>(
        [tents](User& user, const auto& request, auto&) { tents->GiveUp(user, request.tid()); });
    server.Handle<msg::MsgTentKickOutReq, msg::MsgTentKickOutResp>(
        [tents](User& user, const auto& request, auto&) { tents->SendOut(user, request.kid()); });
}

}  // namespace vantoro::sandbox
