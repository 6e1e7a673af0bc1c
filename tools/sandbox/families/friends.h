#pragma once

#include "sandbox/families/presence.h"
#include "sandbox/game_server.h"

namespace vantoro::sandbox {

/// A user's friends: the first records with the list of the rest, and the rest in pages. Each tells where the friend
/// is: an online friend who is in no space yet is at home.
void ServeFriends(GameServer& server, Users& users, Presence& presence);

}  // namespace vantoro::sandbox
