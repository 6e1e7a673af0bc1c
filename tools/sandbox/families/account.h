#pragma once

#include "sandbox/game_server.h"

namespace vantoro::sandbox {

/// Changes to a user's own profile, which are kept.
void ServeAccount(GameServer& server, Users& users);

}  // namespace vantoro::sandbox
