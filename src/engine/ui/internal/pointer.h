#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/ui/internal/display.h"
#include "engine/ui/internal/text_box.h"
#include "engine/ui/touch.h"

namespace vantoro::ui {

/// Design units that a finger travels before it drags instead of tapping.
constexpr float DRAG_THRESHOLD = 24;
/// Design units between two taps on the world that make a double tap: a touch target, about the width of a fingertip.
constexpr float DOUBLE_TAP_DISTANCE = 120;

/// The topmost visible `Touchable` at a screen point, at or below `root`.
Touchable* HitTest(QQuickItem& root, Vec2 screenPoint);

/// Takes the window's mouse and touch events in place of Qt Quick and hands them to the `Touchable` under the finger.
/// That happens as Qt delivers them, between two frames, so the next frame finds them done. It also notes the keys
/// that go down while no field has the focus, and lets Qt deliver them as usual.
///
/// The second tap of a double tap does not go through a control that the first tap took away: where the button of a
/// dialog that its tap closed was, the second tap reaches nothing that lay beneath it, neither a control nor the world.
/// What has appeared there since, such as the next dialog, takes it as usual, but for a backdrop that the first tap
/// brought up, on a control or on the world: a sheet that the first tap opened is not closed by the second. A backdrop
/// is the tap's when it came up before the end of the frame that took in the tap's end, which is where the tap's own
/// handlers run, or, when the tap took its own control off the screen, at any time within the interval, since such a
/// tap has more to come (a reply, the next sheet once the last has slid away). One that comes up otherwise, by a push
/// or a walk, takes the next tap as usual. Only a press that ends as a tap is swallowed so; one that drags goes on as
/// any other, so that a walk may start where the dialog's button was.
/// The second of two taps on the world is marked as such (`Touch::secondOfADoubleTap`) for the world to judge.
///
/// The interval is the platform's, measured on the events' own clock, which is the real one: a long frame, which the
/// game clock counts as a third of a second at most, does not stretch it. An event that the platform left unstamped is
/// timed on the frames' real clock (`Time::Real`) instead.
class Pointer final : public Service, QObject {
public:
    Pointer();

    TextBox* Focused() const { return _focused; }
    void Focus(TextBox* box);

    std::optional<Touch> touch;
    Vec2 position{0};
    /// At the start of every frame that has a touch.
    Signal<const Touch&> touched;
    /// Qt's codes of the keys that went down before this frame began.
    std::vector<int> keysDown;

private:
    /// When an event came: the platform's stamp, in milliseconds of its clock, 0 when it gave none, and the frames'
    /// real clock, in seconds.
    struct Stamp {
        std::uint64_t platform = 0;
        double real = 0;
    };
    /// The last tap that reached a control or the world.
    struct Tap {
        Stamp at;
        Vec2 position{0};
        /// The control that took it, where it was on the screen then and what lay beneath it at the finger; or none,
        /// when the tap was on the world.
        bool onWorld = false;
        QPointer<Touchable> control;
        Vec2 controlMin{0}, controlMax{0};
        std::vector<QPointer<Touchable>> under;
        /// The backdrops on the screen as it came, and those that it brought up.
        std::vector<QPointer<Touchable>> backdropsBefore, backdropsBrought;
        /// Edges that a frame is still to read up to the tap's end; the end of the frame that reads it settles what
        /// the tap brought up.
        std::size_t edgesToItsEnd = 0;
        bool settled = false;
    };

    void ReadInput() override;
    void EndFrame() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void Press();
    void Move();
    void Release();
    void StartDrag();
    void Scroll(Vec2 screenPoint, float distance);
    void PressHit();
    void Click(Touchable& pressed);
    /// Notes a tap that has just ended, before anything that it does.
    void NoteTap(Touchable* control);
    /// Whether a press that would reach `hit` is the second tap of a double tap that would reach what lay beneath a
    /// control that has left the screen since the first, or a backdrop that the first brought up.
    bool IsASecondTapToSwallow(const Touchable* hit) const;
    /// Whether a press is the second of two taps on the world.
    bool IsASecondTapOnTheWorld(const Touchable* hit) const;
    bool FollowsTheLastTap() const;
    bool BroughtUpByTheLastTap(const Touchable& backdrop) const;
    void NoteKey(const QKeyEvent& key);

    /// Beginnings and ends that no frame has seen yet.
    std::deque<Touch> _edges;
    std::vector<int> _keyPresses;
    bool _down = false;
    bool _beganOnUi = false;
    bool _mayDrag = false;
    /// The press is the second tap of a double tap: it reaches nothing unless it drags.
    bool _swallowing = false;
    /// The press is the second of two taps on the world.
    bool _secondOnTheWorld = false;
    /// The event being handled.
    Stamp _now;
    Vec2 _pressedAt{0};
    QPointer<Touchable> _hit, _pressed, _dragged;
    std::optional<Tap> _lastTap;
    QPointer<TextBox> _focused;
};

}  // namespace vantoro::ui
