/*
 * Relays a user's bubble to the others through `presence.TellOthers`, under the uid of the user
 * who sent the request.
 */
#include "sandbox/families/presence.h"

namespace vantoro::sandbox {

void ServeBubbles(GameServer& server, Presence& presence) {
    // The sender shows its own bubble from the reply.
    server.Handle<msg::MsgSendBubbleReq, msg::MsgSendBubbleResp>([&](User& user, const auto& request, auto&) {
        const Presence::Occupant* occupant = presence.FindOccupant(user.Uid());
        // An occupant that is not shown is refused like a user who has none.
        if (!occupant || !occupant->isShown) throw NOT_IN_A_SPACE;
        msg::MsgBubblePush push;
        push.set_uid(user.Uid());
        push.set_content(request.content());
        presence.TellOthers(*occupant, push);
    });
}

}  // namespace vantoro::sandbox
