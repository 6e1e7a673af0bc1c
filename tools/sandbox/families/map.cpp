/*
 * Answers map requests: the positions in the caller's space, the head count of each island asked
 * for, and that of a single scene. Opening and closing both go through `WatchMap`, but only
 * opening returns positions.
 */
#include "sandbox/families/presence.h"

namespace vantoro::sandbox {

void ServeMap(GameServer& server, Presence& presence) {
    server.Handle<msg::MsgOpenMapReq, msg::MsgOpenMapResp>([&](User& user, const auto& request, auto& reply) {
        Presence::Occupant* occupant = presence.FindOccupant(user.Uid());
        if (!occupant || !occupant->isShown) throw NOT_IN_A_SPACE;
        // Reached only by a shown occupant, so a refused request leaves the watching as it was.
        presence.WatchMap(*occupant, request.open());
        reply.set_open(request.open());
        if (!request.open()) return;
        for (auto& position : presence.MapOf(occupant->spaceId)) *reply.add_all() = std::move(position);
    });

    server.Handle<msg::MsgIslandOnlineNumReq, msg::MsgIslandOnlineNumResp>(
        [&](User&, const auto& request, auto& reply) {
            for (const std::string& island : request.island()) {
                (*reply.mutable_onlinenum())[island] = presence.CountOnIsland(island);
            }
        });

    server.Handle<msg::MsgSceneDetailsReq, msg::MsgSceneDetailsResp>([&](User&, const auto& request, auto& reply) {
        const auto place = presence.FindPlace(request.sceneid());
        // The count goes by the id of the place found, not by the request's text.
        if (!place) throw UNKNOWN_SPACE;
        reply.set_scenecount(presence.CountIn(place->Id()));
    });
}

}  // namespace vantoro::sandbox
