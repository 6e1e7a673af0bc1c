#pragma once

#include "sandbox/families/presence.h"
#include "sandbox/game_server.h"

namespace vantoro::sandbox {

/// Changes to a user's own profile, which are kept, and shown to those in the user's space; requests to delete
/// an account, which are noted.
void ServeAccount(GameServer& server, Users& users, Presence& presence);

}  // namespace vantoro::sandbox
