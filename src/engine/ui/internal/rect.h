#pragma once

#include <QQuickItem>

#include "engine/core/math.h"

namespace vantoro::ui {

struct Placement {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 sizeDelta{0};
};

/// QML's `Rect.`: keeps an item where its placement says, y up, as the item or its parent changes size. Along an axis
/// that does not stretch, the size is the item's own and may follow its contents.
///
///     Card { Rect.anchors: "0,0,1x0"; Rect.pivot: "0.5,0"; Rect.position: "0,-900" }
class Rect final : public QObject {
    Q_OBJECT
    QML_ATTACHED(Rect)
    /// The lower anchor, then the distance to the upper one.
    Q_PROPERTY(QRectF anchors MEMBER _anchors NOTIFY changed)
    Q_PROPERTY(QPointF pivot MEMBER _pivot NOTIFY changed)
    Q_PROPERTY(QPointF position MEMBER _position NOTIFY changed)
    Q_PROPERTY(QPointF sizeDelta MEMBER _sizeDelta NOTIFY changed)

public:
    static Rect* qmlAttachedProperties(QObject* object);

    /// For an item that QML lays out, the centred placement that would put it where it is.
    static Placement Read(QQuickItem& item);
    static void Write(QQuickItem& item, const Placement& placement);
    /// Does not take over the position of an item that QML lays out.
    static void Resize(QQuickItem& item, int axis, float size);
    /// From the parent's bottom left corner.
    static Vec2 PivotInParent(QQuickItem& item);
    /// Moves the item so that its pivot comes to a point in the parent, from its bottom left corner. Called for every
    /// label over a crowd in every frame, so it looks its placement up once.
    static void PlacePivot(QQuickItem& item, Vec2 point);

Q_SIGNALS:
    void changed();

private:
    explicit Rect(QQuickItem& item);

    void FollowParent();
    void Apply();

    QQuickItem& _item;
    QRectF _anchors{0.5, 0.5, 0, 0};
    QPointF _pivot{0.5, 0.5}, _position, _sizeDelta;
    QMetaObject::Connection _parentWidth, _parentHeight;
};

}  // namespace vantoro::ui
