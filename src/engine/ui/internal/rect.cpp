/*
 * Turns a placement of anchors, pivot, position and size delta, y up, into the position and size
 * of a Qt Quick item, whose y runs down, and back again. `Apply` does the forward step and runs
 * again whenever the placement, the item's size, its parent or the parent's size changes. Edits
 * through `Write` and `PlacePivot` end in that same step. An item without a `Rect` gets one at its
 * first `Write`.
 */
#include "engine/ui/internal/rect.h"

#include "engine/ui/internal/node.h"

namespace vantoro::ui {
namespace {

Vec2 ToVec(QPointF point) {
    return {point.x(), point.y()};
}
QPointF ToPoint(Vec2 vector) {
    return {vector.x, vector.y};
}

Rect* RectOf(QQuickItem& item, bool create) {
    return static_cast<Rect*>(qmlAttachedPropertiesObject<Rect>(&item, create));
}

Vec2 ParentSize(const QQuickItem& item) {
    return item.parentItem() ? SizeOf(*item.parentItem()) : Vec2(0);
}

// Flips y: an item at y 10 that is 20 high, in a parent 100 high, has its bottom edge at 100 - 10
// - 20 = 70.
Vec2 PointInParent(const QQuickItem& item, Vec2 fraction) {
    return Vec2(item.x(), ParentSize(item).y - item.y() - item.height()) + fraction * SizeOf(item);
}

void SetExtent(QQuickItem& item, int axis, float size) {
    axis == 0 ? item.setWidth(size) : item.setHeight(size);
}

// Qt numbers the nine origins row by row from the top left, so the pivot (0.5, 0) gives 2 * 3 + 1
// = 7, the middle of the bottom edge.
QQuickItem::TransformOrigin NearestOrigin(Vec2 pivot) {
    const auto third = [](float fraction) { return std::clamp(qRound(fraction * 2), 0, 2); };
    return static_cast<QQuickItem::TransformOrigin>(third(1 - pivot.y) * 3 + third(pivot.x));
}

}  // namespace

Rect* Rect::qmlAttachedProperties(QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? new Rect(*item) : nullptr;
}

Rect::Rect(QQuickItem& item) : QObject(&item), _item(item) {
    connect(this, &Rect::changed, this, &Rect::Apply);
    connect(&item, &QQuickItem::widthChanged, this, &Rect::Apply);
    connect(&item, &QQuickItem::heightChanged, this, &Rect::Apply);
    connect(&item, &QQuickItem::parentChanged, this, &Rect::FollowParent);
    FollowParent();
}

Placement Rect::Read(QQuickItem& item) {
    const auto* rect = RectOf(item, false);
    if (!rect)
        return {.position = PointInParent(item, Vec2(0.5f)) - ParentSize(item) / 2.0f, .sizeDelta = SizeOf(item)};
    Placement placement{ToVec(rect->_anchors.topLeft()), ToVec(rect->_anchors.bottomRight()), ToVec(rect->_pivot),
                        ToVec(rect->_position)};
    // Where the anchors coincide, the item's real size replaces the stored delta, which goes stale
    // when the contents resize the item.
    placement.sizeDelta =
        glm::mix(ToVec(rect->_sizeDelta), SizeOf(item), glm::equal(placement.anchorMin, placement.anchorMax));
    return placement;
}

void Rect::Write(QQuickItem& item, const Placement& placement) {
    auto& rect = *RectOf(item, true);
    // The fields come before the size, because a change of size runs `Apply` through the item's
    // signals.
    rect._anchors = {ToPoint(placement.anchorMin), ToPoint(placement.anchorMax)};
    rect._pivot = ToPoint(placement.pivot);
    rect._position = ToPoint(placement.position);
    rect._sizeDelta = ToPoint(placement.sizeDelta);
    for (int axis = 0; axis < 2; ++axis) {
        // Only when it differs: setting a size stops it from following the item's contents.
        if (placement.anchorMin[axis] == placement.anchorMax[axis] && placement.sizeDelta[axis] != SizeOf(item)[axis]) {
            SetExtent(item, axis, placement.sizeDelta[axis]);
        }
    }
    rect.Apply();
}

void Rect::Resize(QQuickItem& item, int axis, float size) {
    if (!RectOf(item, false)) return SetExtent(item, axis, size);
    auto placement = Read(item);
    // With anchors 0 and 1 in a parent 200 wide and a delta of -20, the width is 180; asking for
    // 150 makes the delta -50.
    placement.sizeDelta[axis] += size - SizeOf(item)[axis];
    Write(item, placement);
}

Vec2 Rect::PivotInParent(QQuickItem& item) {
    return PointInParent(item, Read(item).pivot);
}

void Rect::PlacePivot(QQuickItem& item, Vec2 point) {
    auto* rect = RectOf(item, false);
    if (!rect) {
        auto placement = Read(item);
        placement.position += point - PointInParent(item, placement.pivot);
        return Write(item, placement);
    }
    const Vec2 shift = point - PointInParent(item, ToVec(rect->_pivot));
    if (shift == Vec2(0)) return;
    rect->_position += ToPoint(shift);
    rect->Apply();
}

void Rect::FollowParent() {
    disconnect(_parentWidth);
    disconnect(_parentHeight);
    if (const auto* parent = _item.parentItem()) {
        _parentWidth = connect(parent, &QQuickItem::widthChanged, this, &Rect::Apply);
        _parentHeight = connect(parent, &QQuickItem::heightChanged, this, &Rect::Apply);
    }
    Apply();
}

void Rect::Apply() {
    if (!_item.parentItem()) return;
    const Vec2 parent = ParentSize(_item), min = ToVec(_anchors.topLeft()), max = ToVec(_anchors.bottomRight()),
               pivot = ToVec(_pivot);
    // Stretched sizes are set before the corner is computed, which depends on them.
    for (int axis = 0; axis < 2; ++axis) {
        if (min[axis] != max[axis]) SetExtent(_item, axis, ((max - min) * parent + ToVec(_sizeDelta))[axis]);
    }
    // With anchors (0, 0) and (1, 0), pivot (0.5, 0) and position (0, -900), an item 300 high in a
    // parent 800 high has its corner at -900, so its QML y is 800 + 900 - 300 = 1400.
    const Vec2 corner = glm::mix(min, max, pivot) * parent + ToVec(_position) - pivot * SizeOf(_item);
    _item.setPosition({corner.x, parent.y - corner.y - _item.height()});
    _item.setTransformOrigin(NearestOrigin(pivot));
}

}  // namespace vantoro::ui
