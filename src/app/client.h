#pragma once

namespace vantoro {

/// Starts the client on the current engine: the first scene is loaded with the next frame, and the root object sets
/// itself up on the one after. The settings must have been loaded.
void StartClient();

}  // namespace vantoro
