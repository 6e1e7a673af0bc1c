#pragma once

#include "session/launch/scene_state_mgr.h"

namespace vantoro::bench {

/// The client's scene states with a launcher that does nothing in place of the real one, which would ask for consent
/// and fetch the launch configuration. For `SceneFsmComponent::MakeStates`, before the client starts.
SceneStatePool StatesWithIdleLauncher();

}  // namespace vantoro::bench
