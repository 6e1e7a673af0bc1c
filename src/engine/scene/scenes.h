#pragma once

#include <string>

#include "engine/core/request.h"
#include "engine/core/signal.h"

/// Scenes are the built-in templates "scenes/<name>.glb". A switch comes at the end of a frame, after that frame's
/// destruction, and destroys every root object that is not kept across scenes. Main thread.
///
///     scenes::Loaded().Add(this, &Home::Furnish);
///     scenes::Load("Home");
namespace vantoro::scenes {

/// Switches at the end of this frame. The result is false when the scene cannot be read, which is logged and leaves
/// the present one, or when a later request took its place.
Request<bool> Load(const std::string& name);
/// The same, but it reads and switches on the next frame, so that this one is drawn first.
Request<bool> LoadAsync(const std::string& name);

const std::string& ActiveName();
/// Raised with the name once the new scene's objects are awake.
Signal<const std::string&>& Loaded();

}  // namespace vantoro::scenes
