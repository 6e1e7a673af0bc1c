/*
 * Runs the UI hit test at the finger's last known position.
 */
#include "world/screens/ray_detection_tool.h"

#include "engine/ui/touch.h"

namespace vantoro {

bool RayDetectionTool::IsPointerOverSceneObject() {
    return IsPointerOverSceneObject(Touch::LastPosition());
}

}  // namespace vantoro
