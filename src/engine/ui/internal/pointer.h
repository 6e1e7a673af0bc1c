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

/// The topmost visible `Touchable` at a screen point, at or below `root`.
Touchable* HitTest(QQuickItem& root, Vec2 screenPoint);

/// Takes the window's mouse and touch events in place of Qt Quick and hands them to the `Touchable` under the finger.
/// That happens as Qt delivers them, between two frames, so the next frame finds them done. It also notes the keys
/// that go down while no field has the focus, and lets Qt deliver them as usual.
///
/// The second tap of a double tap does not go through a control that the first tap took away: where the button of a
/// dialog that its tap closed was, the second tap reaches nothing that lay beneath it, neither a control nor the world.
/// What has appeared there since, such as the next dialog, takes it as usual, but for a backdrop: a sheet that the
/// first tap opened is not closed by the second. Only a press that ends as a tap is swallowed so; one that drags goes
/// on as any other, so that a walk may start where the dialog's button was. The interval is the platform's, measured on
/// the events' own clock, which is the real one: a long frame, which the game clock counts as a third of a second at
/// most, does not stretch it.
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
    void ReadInput() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void Press();
    void Move();
    void Release();
    void StartDrag();
    void Scroll(Vec2 screenPoint, float distance);
    void PressHit();
    void Click(Touchable& pressed);
    /// Whether a press that would reach `hit` is the second tap of a double tap that would reach what lay beneath a
    /// control that has left the screen since the first, or a backdrop that has come up since.
    bool IsASecondTapToSwallow(const Touchable* hit) const;
    void NoteKey(const QKeyEvent& key);

    /// Beginnings and ends that no frame has seen yet.
    std::deque<Touch> _edges;
    std::vector<int> _keyPresses;
    bool _down = false;
    bool _beganOnUi = false;
    bool _mayDrag = false;
    /// The press is the second tap of a double tap: it reaches nothing unless it drags.
    bool _swallowing = false;
    /// The time of the event being handled, in milliseconds of the platform's clock.
    std::uint64_t _eventTime = 0;
    Vec2 _pressedAt{0};
    QPointer<Touchable> _hit, _pressed, _dragged;
    /// The control that took the last tap, where it was on the screen then, what lay beneath it at the finger, the
    /// backdrops on the screen then, and the time of that tap.
    QPointer<Touchable> _clicked;
    Vec2 _clickedMin{0}, _clickedMax{0};
    std::vector<QPointer<Touchable>> _underClicked, _backdropsAtClick;
    std::optional<std::uint64_t> _clickedAt;
    QPointer<TextBox> _focused;
};

}  // namespace vantoro::ui
