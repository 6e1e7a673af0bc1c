/*
 * Scrolls by moving the content against an offset that grows towards its end. Drags move it at
 * once and are summed up, and once per frame `Run` turns that sum into a velocity, or lets the
 * content coast and spring back when no finger drags it. Wheel steps end the coasting and stop at
 * the ends.
 */
#include "engine/ui/internal/scroll_area.h"

#include <cmath>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/ui/internal/node.h"

namespace vantoro::ui {
namespace {

constexpr float OVERDRAW_FOLLOWS_FINGER = 0.4f;
// Rates of decay, per second.
constexpr float FRICTION = 2.5f;
constexpr float OVERDRAW_FRICTION = 40;
constexpr float SPRING = 14;
constexpr float VELOCITY_SMOOTHING = 25;
constexpr float RESTING_SPEED = 20;  // units per second

// The share that is left after this frame, so that motion does not depend on the frame rate.
float Decay(float rate) {
    return std::exp(-rate * Time::Delta());
}

}  // namespace

void ScrollArea::componentComplete() {
    Touchable::componentComplete();
    if (!_content) return;
    SetOffset(MinOffset());
    StartRoutine(&_life, Run());
}

float ScrollArea::Offset() const {
    return static_cast<float>(_horizontal ? -_content->x() : -_content->y());
}

void ScrollArea::SetOffset(float offset) {
    _horizontal ? _content->setX(-offset) : _content->setY(-offset);
}

float ScrollArea::MaxOffset() const {
    const Vec2 surplus = SizeOf(*_content) - SizeOf(*this);
    const float last = (_horizontal ? surplus.x : surplus.y) + _endMargin;
    // Content shorter than the view rests at its start, unless more precedes it.
    return _moreBefore ? last : std::max(MinOffset(), last);
}

float ScrollArea::Overdraw(float offset) const {
    if (!_moreBefore && offset < MinOffset()) return offset - MinOffset();
    return !_moreAfter && offset > MaxOffset() ? offset - MaxOffset() : 0;
}

void ScrollArea::MoveBy(float distance) {
    if (distance == 0) return;
    SetOffset(Offset() + distance);
    console::Guard("a scroll listener", scrolled);
}

void ScrollArea::Nudge(float distance) {
    if (!_content) return;
    Stop();
    // At offset 400 with the end at 420, a step of 50 would overshoot by 30, so it moves 20.
    MoveBy(distance - Overdraw(Offset() + distance));
}

bool ScrollArea::WantsDrag(Vec2 direction) const {
    return _content && (std::abs(direction.x) > std::abs(direction.y)) == _horizontal;
}

void ScrollArea::BeginDrag(Vec2 point) {
    _dragging = true;
    _finger = Along(point);
}

void ScrollArea::Drag(Vec2 point) {
    float distance = Along(point) - std::exchange(_finger, Along(point));
    // Only the part beyond an end is damped: from 410 with the end at 420, a drag of 30 goes 20
    // too far, loses 12 and reaches 428.
    const float furtherOut = Overdraw(Offset() + distance) - Overdraw(Offset());
    distance -= furtherOut * (1 - OVERDRAW_FOLLOWS_FINGER);
    _draggedThisFrame += distance;
    MoveBy(distance);
}

Routine ScrollArea::Run() {
    for (;;) {
        co_await NextFrame();
        // Paused time would divide by zero below.
        if (Time::Delta() == 0 || !_content) continue;
        const float fingerSpeed = std::exchange(_draggedThisFrame, 0.0f) / Time::Delta();
        if (_dragging) {
            // A finger that rests before it lifts feeds in zeros, so the content is not flung.
            _velocity = std::lerp(fingerSpeed, _velocity, Decay(VELOCITY_SMOOTHING));
        } else if (!Node::IsDying(*this)) {
            Coast();
        }
    }
}

void ScrollArea::Coast() {
    const float overdraw = Overdraw(Offset());
    _velocity *= Decay(overdraw == 0 ? FRICTION : OVERDRAW_FRICTION);
    if (std::abs(_velocity) < RESTING_SPEED) Stop();
    // The last half unit is closed in one step, as decay alone would never arrive.
    const float springBack = std::abs(overdraw) < 0.5f ? overdraw : overdraw * (1 - Decay(SPRING));
    MoveBy(_velocity * Time::Delta() - springBack);
}

}  // namespace vantoro::ui
