#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/item.h"

namespace vantoro {

/// Touches, types and looks as a user would: through the window's own events, and only at what is on screen.
/// An item is named by its `objectName` or by the text it shows; of several, the one drawn last counts.
class User {
public:
    enum class Key { Backspace, Enter, Escape };
    /// Something on screen that takes a tap at its centre.
    struct Control {
        std::string name;
        Vec2 centre;
    };

    /// Every action ends with a frame.
    explicit User(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

    /// Throws when no such item is on screen.
    ui::Item Find(const std::string& name) const;
    bool Sees(const std::string& name) const;
    /// Every control that a tap at its centre would reach, in drawing order.
    std::vector<Control> Controls() const;
    /// Every text on screen, in drawing order.
    std::vector<std::string> Texts() const;
    Vec2 CentreOf(const std::string& name) const;
    /// What is drawn there now: red, green and blue from 0 to 255.
    Vec3 ColorAt(Vec2 screenPoint) const;

    void Press(Vec2 screenPoint);
    void MoveTo(Vec2 screenPoint);
    void Release();
    void TapAt(Vec2 screenPoint);
    /// Touches the item's centre, so it hits whatever covers that.
    void Tap(const std::string& name) { TapAt(CentreOf(name)); }
    /// In even steps, one a frame. After a drag the finger rests before it lifts; after a flick it does not.
    void Drag(Vec2 from, Vec2 by);
    void Flick(Vec2 from, Vec2 by);
    void TurnWheel(Vec2 screenPoint, int notchesDown);

    /// Into the field that has the focus, as an input method would.
    void Type(const std::string& text);
    void Hit(Key key);
    /// A key of the keyboard, pressed and let go, to the window as a desk computer sends it.
    void PressKey(char key, bool isAutoRepeat = false);

    /// Touches carry the time at which they happen, as every platform here stamps them. Cleared, they carry none.
    bool stampsTouches = true;

private:
    void Slide(Vec2 from, Vec2 by, int restingFrames);

    std::function<void()> _runFrame;
    Vec2 _finger{0};
};

}  // namespace vantoro
