#pragma once

namespace vantoro {

/// Makes the behaviours of the avatar screens and of the name widget known to the templates.
void RegisterAvatarScreens();

}  // namespace vantoro
