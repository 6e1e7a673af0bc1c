#pragma once

namespace vantoro {

/// Makes the behaviours of the avatar screens known to the templates.
void RegisterAvatarScreens();

}  // namespace vantoro
