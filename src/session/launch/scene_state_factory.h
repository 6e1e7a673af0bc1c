#pragma once

#include "session/launch/scene_state_mgr.h"

namespace vantoro {

/// Makes one object of each state class. Defined where the world's states are known.
class SceneStateFactory {
public:
    static SceneStatePool GetSceneState();
};

}  // namespace vantoro
