#pragma once

#include "engine/core/math.h"

namespace vantoro {

class SceneObject;

/// Turns a model that a screen shows while one finger drags across the screen: a drag to the left turns it to the left,
/// by half a radian for each pixel per second of the drag. Main thread.
class PreviewTurn {
public:
    /// Once a frame, for the model that is shown now.
    void Update(SceneObject& model);

private:
    /// Degrees for this frame.
    float Angle();

    /// Where the finger was last seen.
    Vec2 firstTouchPos{0};
};

}  // namespace vantoro
