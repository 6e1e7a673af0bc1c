/*
 * Sets or clears a user's mood, saves it, then updates the user's presence and tells the others.
 */
#include "sandbox/families/presence.h"

namespace vantoro::sandbox {

void ServeMoods(GameServer& server, Users& users, Presence& presence) {
    // The mood is part of the profile, kept across runs; the sender applies its own from the reply.
    server.Handle<msg::MsgEmoChangeReq, msg::MsgEmoChangeResp>([&](User& user, const auto& request, auto&) {
        // Empty content takes the mood off, whatever emoji came with it.
        if (request.content().empty()) {
            user.profile.clear_emotion();
        } else {
            user.profile.mutable_emotion()->set_emoji(request.emoji());
            user.profile.mutable_emotion()->set_content(request.content());
        }
        // Saved before the occupant is looked up, so the change also holds for a user in no space.
        users.Save();
        Presence::Occupant* occupant = presence.FindOccupant(user.Uid());
        if (!occupant) return;
        if (user.profile.has_emotion()) {
            *occupant->state.mutable_base()->mutable_emotion() = user.profile.emotion();
        } else {
            occupant->state.mutable_base()->clear_emotion();
        }
        // After a clear, `emotion()` yields the default message, so the push carries an emotion
        // that is set but empty.
        msg::MsgEmoChangePush push;
        push.set_uid(user.Uid());
        *push.mutable_emotion() = user.profile.emotion();
        presence.TellOthers(*occupant, push);
    });
}

}  // namespace vantoro::sandbox
