#include "engine/ui/internal/pointer.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/ui/internal/node.h"
#include "engine/ui/internal/scroll_area.h"
#include "engine/ui/keys.h"
#include "engine/ui/screen.h"

namespace vantoro {

std::optional<Touch> Touch::Current() {
    return Engine::Use<ui::Pointer>().touch;
}
Vec2 Touch::LastPosition() {
    return Engine::Use<ui::Pointer>().position;
}

bool Keys::WentDown(char key) {
    const auto& down = Engine::Use<ui::Pointer>().keysDown;
    return std::ranges::find(down, std::toupper(static_cast<unsigned char>(key))) != down.end();
}

}  // namespace vantoro

namespace vantoro::ui {
namespace {

constexpr float UNITS_PER_WHEEL_STEP = 1.5f;  // a notch is 120 steps

bool Covers(const QQuickItem& item, Vec2 screenPoint) {
    const Vec2 point = FromScreen(item, screenPoint);
    return item.boundingRect().contains(point.x, point.y);
}

/// Calls `visit` with every `Touchable` that covers a screen point, the topmost first, until it answers true.
template <class Visit>
bool VisitAt(QQuickItem& item, Vec2 screenPoint, const Visit& visit) {
    if (!item.isVisible() || item.scale() == 0 || Node::IsDying(item)) return false;
    if (item.clip() && !Covers(item, screenPoint)) return false;
    const auto children = ChildrenAsDrawn(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (VisitAt(**child, screenPoint, visit)) return true;
    }
    auto* touchable = qobject_cast<Touchable*>(&item);
    return touchable && !touchable->IsPassive() && Covers(item, screenPoint) && visit(*touchable);
}

template <class T, class Test>
T* Enclosing(QQuickItem* item, Test wanted) {
    for (; item; item = item->parentItem()) {
        if (auto* found = qobject_cast<T*>(item); found && found->isEnabled() && wanted(*found)) return found;
    }
    return nullptr;
}

ScrollArea* ScrollAreaAround(QQuickItem* item) {
    return Enclosing<ScrollArea>(item, [](const ScrollArea&) { return true; });
}

/// Whether it is still drawn: not destroyed, and neither it nor an item around it hidden, shrunk to nothing or dying.
bool IsOnScreen(const QQuickItem* item) {
    const QQuickItem* canvas = &Engine::Use<Display>().Canvas();
    for (; item; item = item->parentItem()) {
        if (item == canvas) return true;
        if (!item->isVisible() || item->scale() == 0 || Node::IsDying(*item)) return false;
    }
    return false;
}

bool Holds(const std::vector<QPointer<Touchable>>& items, const Touchable* item) {
    return std::ranges::find(items, item) != items.end();
}

void CollectBackdrops(QQuickItem& item, std::vector<QPointer<Touchable>>& found) {
    if (!item.isVisible() || item.scale() == 0 || Node::IsDying(item)) return;
    if (auto* touchable = qobject_cast<Touchable*>(&item); touchable && touchable->IsBackdrop()) {
        found.emplace_back(touchable);
    }
    for (auto* child : item.childItems()) CollectBackdrops(*child, found);
}

Touchable* HitOnCanvas(Vec2 screenPoint) {
    return HitTest(Engine::Use<Display>().Canvas(), screenPoint);
}

Vec2 ScreenPointOf(const QEvent& event) {
    const QPointF point = static_cast<const QSinglePointEvent&>(event).position();
    return {point.x(), screen::Size().y - point.y()};
}

}  // namespace

Touchable* HitTest(QQuickItem& root, Vec2 screenPoint) {
    LayOut(root);
    Touchable* hit = nullptr;
    VisitAt(root, screenPoint, [&hit](Touchable& topmost) {
        hit = &topmost;
        return true;
    });
    return hit;
}

Pointer::Pointer() {
    Engine::Use<Display>().Window().installEventFilter(this);
}

void Pointer::Focus(TextBox* box) {
    if (box == _focused) return;
    if (const auto previous = std::exchange(_focused, nullptr)) previous->SetEditing(false);
    if (box && !_focused) (_focused = box)->SetEditing(true);
}

void Pointer::ReadInput() {
    keysDown = std::exchange(_keyPresses, {});
    if (touch && touch->phase == Touch::Phase::Ended) touch.reset();
    if (!_edges.empty()) {
        touch = _edges.front();
        _edges.pop_front();
        if (_lastTap && _lastTap->edgesToItsEnd > 0) --_lastTap->edgesToItsEnd;
    } else if (touch) {
        touch = Touch{Touch::Phase::Held, position, touch->beganOnUi};
    }
    if (touch) touched(*touch);
    if (_focused && !_focused->isVisible()) Focus(nullptr);
}

void Pointer::EndFrame() {
    // The frame that took in the tap's end has run what the tap does: what has come up since is the tap's.
    if (!_lastTap || _lastTap->settled || _lastTap->edgesToItsEnd > 0) return;
    _lastTap->settled = true;
    std::vector<QPointer<Touchable>> shown;
    CollectBackdrops(Engine::Use<Display>().Canvas(), shown);
    for (const auto& backdrop : shown) {
        if (!Holds(_lastTap->backdropsBefore, backdrop)) _lastTap->backdropsBrought.push_back(backdrop);
    }
}

bool Pointer::eventFilter(QObject*, QEvent* event) {
    const auto handle = [&](void (Pointer::*step)()) {
        const auto& mouse = static_cast<QMouseEvent&>(*event);
        if (mouse.button() != Qt::LeftButton && mouse.button() != Qt::NoButton) return;
        position = ScreenPointOf(mouse);
        _now = {.platform = mouse.timestamp(), .real = Time::Real()};
        console::Guard("a touch", [&] { (this->*step)(); });
    };
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            handle(&Pointer::Press);
            return true;
        case QEvent::MouseMove:
            handle(&Pointer::Move);
            return true;
        case QEvent::MouseButtonRelease:
            handle(&Pointer::Release);
            return true;
        case QEvent::MouseButtonDblClick:  // its press has come already
            return true;
        case QEvent::Wheel:
            Scroll(ScreenPointOf(*event), static_cast<float>(-static_cast<QWheelEvent*>(event)->angleDelta().y()));
            return true;
        case QEvent::KeyPress:
            NoteKey(static_cast<QKeyEvent&>(*event));
            return false;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            event->ignore();  // Qt then sends the first finger again as the mouse
            return true;
        default:
            return false;
    }
}

void Pointer::NoteKey(const QKeyEvent& key) {
    if (!key.isAutoRepeat() && !_focused) _keyPresses.push_back(key.key());
}

void Pointer::Press() {
    Release();
    _hit = HitOnCanvas(position);
    _swallowing = IsASecondTapToSwallow(_hit);
    _secondOnTheWorld = IsASecondTapOnTheWorld(_hit);
    _down = _mayDrag = true;
    _beganOnUi = _hit != nullptr;
    _pressedAt = position;
    _edges.push_back({Touch::Phase::Began, position, _beganOnUi});
    if (auto* area = ScrollAreaAround(_hit)) area->Stop();
    // Whether the second tap of a double tap is swallowed is known only once it has ended as a tap or begun to drag.
    if (!_swallowing) PressHit();
}

void Pointer::PressHit() {
    if (!_hit || !_hit->isEnabled()) return;
    _pressed = _hit;
    _pressed->SetPressed(true);
    _pressed->Press(FromScreen(*_pressed, _pressedAt));
}

void Pointer::Move() {
    if (!_down) return;
    if (_mayDrag && glm::distance(position, _pressedAt) >= DRAG_THRESHOLD * screen::PixelsPerUnit()) StartDrag();
    if (_dragged) return _dragged->Drag(FromScreen(*_dragged, position));
    if (!_pressed) return;
    const bool inside = Covers(*_pressed, position), left = !inside && _pressed->IsPressed();
    _pressed->SetPressed(inside);
    if (left) _pressed->events.exit();
}

void Pointer::StartDrag() {
    _mayDrag = false;
    _dragged =
        Enclosing<Touchable>(_hit, [this](const Touchable& item) { return item.WantsDrag(position - _pressedAt); });
    // A drag is no tap: it goes on as any other press would have.
    if (std::exchange(_swallowing, false) && !_dragged) PressHit();
    if (!_dragged) return;
    _dragged->BeginDrag(FromScreen(*_dragged, _pressedAt));
    if (const auto pressed = std::exchange(_pressed, nullptr)) {
        pressed->SetPressed(false);
        pressed->events.up();
    }
}

void Pointer::Release() {
    if (!std::exchange(_down, false)) return;
    // A second tap swallowed whole is no tap on the world either.
    if (std::exchange(_swallowing, false)) _beganOnUi = true;
    const bool tapOnTheWorld = !_beganOnUi && _mayDrag, secondOnTheWorld = std::exchange(_secondOnTheWorld, false);
    _edges.push_back({Touch::Phase::Ended, position, _beganOnUi, tapOnTheWorld && secondOnTheWorld});
    // The first tap stays the one that a second is measured against.
    if (tapOnTheWorld && !secondOnTheWorld) NoteTap(nullptr);
    const auto focused = _focused;
    if (const auto dragged = std::exchange(_dragged, nullptr)) return dragged->EndDrag(FromScreen(*dragged, position));
    if (const auto pressed = std::exchange(_pressed, nullptr)) {
        pressed->SetPressed(false);
        pressed->events.up();
        if (pressed->isEnabled() && HitOnCanvas(position) == pressed) Click(*pressed);
    }
    // Only now: ending an edit can move a bar, and its send button, from under the finger.
    if (focused && focused == _focused && focused != _hit && !focused->isAncestorOf(_hit)) Focus(nullptr);
}

void Pointer::Click(Touchable& pressed) {
    NoteTap(&pressed);
    pressed.Click();
}

void Pointer::NoteTap(Touchable* control) {
    auto& canvas = Engine::Use<Display>().Canvas();
    Tap tap{.at = _now, .position = position, .onWorld = !control, .control = control};
    // Noted now: the click may close the control's screen.
    if (control) {
        tap.controlMin = Vec2(std::numeric_limits<float>::max());
        tap.controlMax = Vec2(std::numeric_limits<float>::lowest());
        for (const Vec2 corner : {Vec2(0), Vec2(1, 0), Vec2(0, 1), Vec2(1)}) {
            const Vec2 point = ToScreen(*control, corner * SizeOf(*control));
            tap.controlMin = glm::min(tap.controlMin, point);
            tap.controlMax = glm::max(tap.controlMax, point);
        }
        bool below = false;
        VisitAt(canvas, position, [&](Touchable& item) {
            if (below) tap.under.emplace_back(&item);
            below = below || &item == control;
            return false;
        });
    }
    CollectBackdrops(canvas, tap.backdropsBefore);
    tap.edgesToItsEnd = _edges.size();
    _lastTap = std::move(tap);
}

bool Pointer::FollowsTheLastTap() const {
    if (!_lastTap) return false;
    const auto doubleTapMilliseconds = std::max(0, QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const Stamp& first = _lastTap->at;
    // A platform that stamps no time gives 0; then the frames' clock, which every event has, times both.
    const double seconds = first.platform && _now.platform
                               ? (static_cast<double>(_now.platform) - static_cast<double>(first.platform)) / 1000
                               : _now.real - first.real;
    return seconds >= 0 && seconds <= doubleTapMilliseconds / 1000.0;
}

bool Pointer::BroughtUpByTheLastTap(const Touchable& backdrop) const {
    if (Holds(_lastTap->backdropsBefore, &backdrop)) return false;
    // A tap that took its own control away, as the button of a dialog that it closed, has more to come: the reply to
    // what it sent, the next sheet once the last has slid away. What comes up within the interval is its next step.
    if (!_lastTap->onWorld && !IsOnScreen(_lastTap->control)) return true;
    return !_lastTap->settled || Holds(_lastTap->backdropsBrought, &backdrop);
}

bool Pointer::IsASecondTapToSwallow(const Touchable* hit) const {
    if (!FollowsTheLastTap()) return false;
    // The user can hardly have seen it yet, let alone meant to send it away.
    if (hit && hit->IsBackdrop() && BroughtUpByTheLastTap(*hit)) return true;
    if (_lastTap->onWorld || IsOnScreen(_lastTap->control)) return false;
    const bool onIt = glm::all(glm::greaterThanEqual(position, _lastTap->controlMin)) &&
                      glm::all(glm::lessThanEqual(position, _lastTap->controlMax));
    return onIt && (!hit || Holds(_lastTap->under, hit));
}

bool Pointer::IsASecondTapOnTheWorld(const Touchable* hit) const {
    return !hit && FollowsTheLastTap() && _lastTap->onWorld &&
           glm::distance(position, _lastTap->position) <= DOUBLE_TAP_DISTANCE * screen::PixelsPerUnit();
}

void Pointer::Scroll(Vec2 screenPoint, float distance) {
    if (auto* area = ScrollAreaAround(HitOnCanvas(screenPoint))) area->Nudge(distance * UNITS_PER_WHEEL_STEP);
}

}  // namespace vantoro::ui
