#pragma once

#include "engine/core/routine.h"
#include "engine/ui/internal/touchable.h"

namespace vantoro::ui {

/// QML's `ScrollArea`. It moves `content`, one of its children, along one axis, on game time.
///
///     ScrollArea { content: rows; Column { id: rows; width: parent.width } }
class ScrollArea : public Touchable {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* content READ Content WRITE SetContent)
    Q_PROPERTY(bool horizontal MEMBER _horizontal)
    /// Room before and after the content.
    Q_PROPERTY(float startMargin MEMBER _startMargin)
    Q_PROPERTY(float endMargin MEMBER _endMargin)
    /// Set by a recycling list: the content goes on beyond that end, so nothing springs back there.
    Q_PROPERTY(bool moreBefore MEMBER _moreBefore)
    Q_PROPERTY(bool moreAfter MEMBER _moreAfter)

public:
    ScrollArea() { setClip(true); }

    QQuickItem* Content() const { return _content; }
    void SetContent(QQuickItem* content) { _content = content; }
    float Offset() const;
    void SetOffset(float offset);
    float MinOffset() const { return -_startMargin; }
    float MaxOffset() const;
    void Stop() { _velocity = 0; }
    /// By the wheel: no further than the ends.
    void Nudge(float distance);

    Signal<> scrolled;

private:
    void componentComplete() override;
    bool WantsDrag(Vec2 direction) const override;
    void BeginDrag(Vec2 point) override;
    void Drag(Vec2 point) override;
    void EndDrag(Vec2) override { _dragging = false; }

    Routine Run();
    void Coast();
    void MoveBy(float distance);
    /// How far an offset lies beyond an end: negative before the start, positive after the end.
    float Overdraw(float offset) const;
    float Along(Vec2 point) const { return _horizontal ? -point.x : point.y; }

    QPointer<QQuickItem> _content;
    bool _horizontal = false;
    float _startMargin = 0;
    float _endMargin = 0;
    bool _moreBefore = false;
    bool _moreAfter = false;

    bool _dragging = false;
    float _finger = 0;
    float _draggedThisFrame = 0;
    float _velocity = 0;
    Scope _life;
};

}  // namespace vantoro::ui
