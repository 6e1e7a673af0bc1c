#pragma once

#include "engine/ui/item.h"

namespace vantoro {

class UITools {
public:
    /// The size that the contents ask for, laid out now; zero for what is not an item.
    static Vec2 GetContentSizeFitterPreferredSize(const ui::Item& rect) {
        return rect ? rect.PreferredSize() : Vec2(0);
    }
    static Vec2 GetContentSizeFitterPreferredSize(const SceneObject* obj) {
        return GetContentSizeFitterPreferredSize(ui::Item(obj));
    }
    /// Axis 0 is horizontal.
    static float HandleSelfFittingAlongAxis(int axis, const ui::Item& rect) {
        return GetContentSizeFitterPreferredSize(rect)[axis];
    }
};

/// Slides bottom sheets.
class TweenHelper {
public:
    /// To an anchored y.
    static Tween BottomPopup(const ui::Item& rect, float targetY, bool immediately);
    /// To a height on the screen, given in design units.
    static Tween BottomPopup(SceneObject& content, float targetY, bool immediately);
    /// Design units to pixels.
    static float GetY(float targetY);
};

}  // namespace vantoro
