#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/ui/controls.h"

namespace vantoro::ui {

/// QML's `Touchable`: the only kind of item that a finger can hit. `Pointer` calls it with points in the item, y up.
class Touchable : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool pressed MEMBER _pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool draggable MEMBER _draggable)
    /// Touches pass through it: for a part that is a button only where somebody listens.
    Q_PROPERTY(bool passive MEMBER _passive)
    /// It is the tap outside a sheet, which closes it. It takes no second tap of a double tap whose first brought it
    /// up.
    Q_PROPERTY(bool backdrop MEMBER _backdrop)

public:
    bool IsPassive() const { return _passive; }
    bool IsBackdrop() const { return _backdrop; }
    bool IsPressed() const { return _pressed; }
    void SetPressed(bool pressed);

    virtual void Press(Vec2 /*point*/) { events.down(); }
    virtual void Click() { events.click(); }
    /// A drag goes to the first that wants it, from the pressed item outwards.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return _draggable; }
    virtual void BeginDrag(Vec2 point) { events.dragBegin(point); }
    virtual void Drag(Vec2 point) { events.drag(point); }
    virtual void EndDrag(Vec2 point) { events.dragEnd(point); }

    PointerEvents events;

Q_SIGNALS:
    void pressedChanged();

private:
    bool _pressed = false;
    bool _draggable = false;
    bool _passive = false;
    bool _backdrop = false;
};

/// QML's `Toggle`.
class ToggleItem : public Touchable {
    Q_OBJECT
    Q_PROPERTY(bool on MEMBER _on NOTIFY switched)
    Q_PROPERTY(QQuickItem* group READ Group WRITE SetGroup)

public:
    QQuickItem* Group() const { return _group; }
    void SetGroup(QQuickItem* group) { _group = group; }
    void Switch(bool on);

    Signal<bool> changed;

Q_SIGNALS:
    void switched();

private:
    void Click() override;

    bool _on = false;
    QPointer<QQuickItem> _group;
};

}  // namespace vantoro::ui
