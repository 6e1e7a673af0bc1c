#include "sandbox/families/presence.h"
#include "sandbox/log.h"

namespace vantoro::sandbox {
namespace {

Place Existing(Presence& presence, const std::string& id) {
    auto place = presence.FindPlace(id);
    if (!place) throw UNKNOWN_SPACE;
    return std::move(*place);
}

}  // namespace

void ServeSpaces(GameServer& server, Presence& presence) {
    server.Handle<msg::MsgWantEnterReq, msg::MsgWantEnterResp>(
        [&](User&, const auto& request, auto&) { Existing(presence, request.forward()); });

    // The user is gone from the old space as soon as it says so; the reply names the space to enter.
    server.Handle<msg::MsgLeaveScenceReq, msg::MsgLeaveScenceResp>([&](User& user, const auto& request, auto& reply) {
        const Place place = Existing(presence, request.forward());
        presence.Leave(user.Uid());
        reply.set_forward(place.Id());
    });

    // After a failure the reply names the user's home, where the client tries next.
    server.Handle<msg::MsgEnterScenceReq, msg::MsgEnterScenceResp>([&](User& user, const auto& request, auto& reply) {
        const auto place = presence.FindPlace(request.forward());
        if (!place) {
            reply.set_forward(Presence::HomeOf(user.Uid()).Id());
            throw UNKNOWN_SPACE;
        }
        presence.Enter(user.profile, &user, *place);
        reply.set_forward(place->Id());
        Log("{} enters {}", user.Uid(), place->Id());
    });

    server.Handle<msg::MsgSceneReadyReq, msg::MsgSceneReadyResp>([&](User& user, const auto&, auto& reply) {
        Presence::Occupant* occupant = presence.FindOccupant(user.Uid());
        if (!occupant) throw NOT_IN_A_SPACE;
        reply.set_sceneindex(occupant->spaceId);
        reply.set_scenename(presence.NameOf(occupant->place, user.Uid()));
        presence.Show(*occupant);
    });

    server.OnOffline([&](User& user) { presence.Leave(user.Uid()); });
}

}  // namespace vantoro::sandbox
