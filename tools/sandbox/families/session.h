#pragma once

#include <string>

#include "sandbox/game_server.h"

namespace vantoro::sandbox {

/// The server's clock after each handshake, feedback and reports.
void ServeSession(GameServer& server);

void GrantPrivilege(User& user);

}  // namespace vantoro::sandbox
