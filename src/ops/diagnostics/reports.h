#pragma once

#include <string>

#include "engine/core/routine.h"

/// What the client tells its operators. The root object runs these routines, so that a report outlives the screen that
/// asked for it. The outcome is only logged, and nothing is tried again. Main thread.
namespace vantoro::reports {

inline constexpr int ACTIVATION = 1;
inline constexpr int REGISTRATION = 2;

/// A secret, like the token in it.
std::string WebhookUrl(const std::string& token);

/// Posts a text to the webhook at that address. Pass it raw; the two characters backslash and n become a line break.
Routine FeiShuNoti(std::string botString, std::string msg);

/// Registers this installation with the web API.
Routine UpdateClientStatus(int type);

}  // namespace vantoro::reports
