#pragma once

#include "engine/core/math.h"
#include "engine/ui/item.h"

namespace vantoro {

/// Whether a screen point lies over the UI, so that a tap on a button is not also a tap on the world. Main thread.
///
///     if (!RayDetectionTool::IsPointerOverSceneObject(touch.position)) PickAvatar(touch.position);
class RayDetectionTool {
public:
    /// Where the finger is, or last was.
    static bool IsPointerOverSceneObject();
    /// Over anything that takes touches, a transparent one too.
    static bool IsPointerOverSceneObject(Vec2 screenPosition) { return ui::IsOverUi(screenPosition); }
    /// Over that item or its descendants only.
    static bool IsPointerOverSceneObject(const ui::Item& canvas, Vec2 screenPosition) {
        return canvas && ui::IsOverUi(screenPosition, canvas);
    }
};

}  // namespace vantoro
