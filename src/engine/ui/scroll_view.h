#pragma once

#include "engine/ui/controls.h"

namespace vantoro::ui {

/// A QML `ScrollArea`: a window on its content that follows the finger, coasts, and springs back at the ends.
/// The item itself is the viewport.
///
///     _terms.SetNormalizedPosition(1);  // to the top
class ScrollView : public Item {
public:
    Item Content() const;

    /// How far the content's start lies before the viewport's. It leaves its range while an end is overdrawn.
    float Offset() const;
    void SetOffset(float offset) const;
    float MinOffset() const;
    float MaxOffset() const;
    /// Vertical: 1 at the top and 0 at the bottom. Horizontal: 0 at the left and 1 at the right.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position) const;
    void StopMovement() const;

    /// Raised when the finger, the wheel, coasting or the spring has moved the content.
    Signal<>& Scrolled() const;

private:
    friend class Item;
    bool Fits() const;
};

}  // namespace vantoro::ui
