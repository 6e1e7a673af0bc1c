#include "sandbox/families/presence.h"

namespace vantoro::sandbox {

void ServeDoNotDisturb(GameServer& server, Presence& presence) {
    // The mode lasts while the sandbox runs, from space to space; rooms pass over whoever has it on.
    server.Handle<msg::MsgLeaveMeAloneReq, msg::MsgLeaveMeAloneResp>([&](User& user, const auto& request, auto& reply) {
        user.leaveMeAlone = request.open();
        reply.set_open(user.leaveMeAlone);
        Presence::Occupant* occupant = presence.FindOccupant(user.Uid());
        if (!occupant) return;
        occupant->state.set_lma(user.leaveMeAlone);
        msg::MsgLeaveMeAlonePush push;
        push.set_uid(user.Uid());
        push.set_open(user.leaveMeAlone);
        presence.TellOthers(*occupant, push);
    });
}

}  // namespace vantoro::sandbox
