#pragma once

namespace vantoro {

/// Lets templates ask for the engine's own components by name.
void RegisterEngineComponents();

}  // namespace vantoro
