#pragma once

#include "sandbox/families/presence.h"
#include "sandbox/game_server.h"

namespace vantoro::sandbox {

/// A user's friends: the first records with the list of the rest, and the rest in pages. Each tells where the friend
/// is: an online friend who is in no space yet is at home. Applications go to the other user as a push, and only that
/// user may answer one; a new or ended friendship is pushed to both sides that are online. It also tells who is in a
/// user's home, named "01-01-" and the owner's uid.
void ServeFriends(GameServer& server, Users& users, Presence& presence);

}  // namespace vantoro::sandbox
