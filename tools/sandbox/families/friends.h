#pragma once

#include "sandbox/game_server.h"

namespace vantoro::sandbox {

/// A user's friends: the first records with the list of the rest, and the rest in pages.
void ServeFriends(GameServer& server, Users& users);

}  // namespace vantoro::sandbox
