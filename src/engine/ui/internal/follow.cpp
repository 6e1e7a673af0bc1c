/*
 * Copies the source's position to the parent item whenever its x or y changes.
 */
#include "engine/ui/internal/follow.h"

namespace vantoro::ui {

void Follow::SetSource(QQuickItem* source) {
    // Without this a former source would go on triggering moves.
    disconnect(_x);
    disconnect(_y);
    _source = source;
    if (source) {
        _x = connect(source, &QQuickItem::xChanged, this, &Follow::Move);
        _y = connect(source, &QQuickItem::yChanged, this, &Follow::Move);
    }
    Move();
}

void Follow::Move() const {
    if (auto* follower = qobject_cast<QQuickItem*>(parent()); follower && _source) {
        follower->setPosition(_source->position());
    }
}

}  // namespace vantoro::ui
