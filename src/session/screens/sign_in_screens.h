#pragma once

namespace vantoro {

/// Makes the launch and sign-in screens known to templates.
void RegisterSignInScreens();

}  // namespace vantoro
