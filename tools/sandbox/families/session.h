#pragma once

#include <string>

#include "sandbox/game_server.h"

namespace vantoro::sandbox {

struct Notice {
    enum class Form { Toast = 1, LongToast, Dialog, Marquee };

    std::string text;
    Form form = Form::Toast;
    /// How long a marquee runs.
    int seconds = 30;
};

/// The server's clock after each handshake, feedback and reports.
void ServeSession(GameServer& server);

void GrantPrivilege(User& user);
void SendNotice(const User& user, const Notice& notice);

}  // namespace vantoro::sandbox
