#pragma once

#include <string>

#include "sandbox/users.h"

namespace vantoro::sandbox {

/// A notice that the control interface sends.
struct Notice {
    enum class Form { Toast = 1, LongToast, Dialog, Marquee };

    std::string text;
    Form form = Form::Toast;
    /// How long a marquee runs from now.
    int seconds = 30;
};

/// Pushes the notice to the user, starting now by the server's clock. Nothing while the user is offline.
void SendNotice(const User& user, const Notice& notice);

}  // namespace vantoro::sandbox
