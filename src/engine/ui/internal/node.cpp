/*
 * Ties Qt items to scene objects, so that both have matching parents, visibility and lifetime.
 * Items are wrapped when first asked for: `HandleOf` looks in a table of nodes and adopts what is
 * absent from it. Later changes of the object reach the item through `OnObjectChanged`. The free
 * functions lay out items, sort them as drawn and convert points.
 */
#include "engine/ui/internal/node.h"

#include <unordered_map>

#include <QMatrix4x4>

#include "engine/ui/internal/display.h"
#include "engine/ui/screen.h"

namespace vantoro::ui {
namespace {

struct Nodes final : Service {
    std::unordered_map<const QQuickItem*, Node*> byItem;
};

Node* NodeOf(const QQuickItem& item) {
    const auto& byItem = Engine::Use<Nodes>().byItem;
    const auto found = byItem.find(&item);
    // An entry can outlast its item, and a new item may then get the same address, so a node
    // without its item counts as none.
    return found != byItem.end() && found->second->Quick() ? found->second : nullptr;
}

/// Qt only tells whether an item is visible together with its ancestors, so hidden ones are shown for a moment.
bool IsVisibleItself(QQuickItem& item) {
    std::vector<QQuickItem*> ancestors;
    for (auto* above = item.parentItem(); above && !above->isVisible(); above = above->parentItem()) {
        ancestors.insert(ancestors.begin(), above);
    }
    std::vector<QQuickItem*> shown;
    // Outermost first, because showing one may reveal those inside it. If A is hidden and holds B,
    // both report hidden, but only A is shown and hidden again.
    for (auto* above : ancestors) {
        if (!above->isVisible()) shown.emplace_back(above)->setVisible(true);
    }
    const bool visible = item.isVisible();
    for (auto* above : shown) above->setVisible(false);
    return visible;
}

}  // namespace

class Node::Shift final : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(Vec2 offset) {
        _offset = offset;
        update();
    }

private:
    // Offsets count y upwards and Qt downwards, so (0, 5) draws the item 5 units higher.
    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(_offset.x, -_offset.y); }

    Vec2 _offset{0};
};

Node::Node(QQuickItem& item, std::string file, bool visible)
    : _item(&item), _key(&item), _file(std::move(file)), _madeVisible(visible) {
    Engine::Use<Nodes>().byItem[_key] = this;
}

Node::~Node() {
    auto& byItem = Engine::Use<Nodes>().byItem;
    // A newer node may have taken over this address, and its entry has to stay.
    if (const auto found = byItem.find(_key); found != byItem.end() && found->second == this) byItem.erase(found);
    delete _item.data();
}

SceneObject& Node::Adopt(QQuickItem& item, SceneObject* parent, std::string file) {
    const bool active = IsVisibleItself(item);
    auto& object = SceneObject::Create(item.objectName().isEmpty() ? file : FromQt(item.objectName()), parent);
    object.SetActive(active);
    // The node starts from the item's own visibility, so this call changes it only where the
    // object differs, as under an inactive parent that is no item.
    object.AddComponent<Node>(item, std::move(file), active).OnObjectChanged();
    return object;
}

Item Node::HandleOf(QQuickItem* item) {
    if (!item) return {};
    if (const auto* node = NodeOf(*item)) return Item(&node->Object());
    // Climbs to the nearest wrapped ancestor, then wraps downwards, each item taking its parent's
    // file. Without such an ancestor nothing is adopted and the handle is empty.
    const Item parent = HandleOf(item->parentItem());
    return parent ? Item(&Adopt(*item, &parent.Object(), Of(parent)._file)) : Item();
}

bool Node::IsDying(const QQuickItem& item) {
    const auto* node = NodeOf(item);
    return node && node->Lifetime::IsDying();
}

QQuickItem& Node::HostFor(const SceneObject* parent) {
    const Item host(parent);
    return host ? ui::Quick(host) : Engine::Use<Display>().Canvas();
}

void Node::OnObjectChanged() {
    if (!_item) return;
    const auto* parent = Object().Parent();
    if (auto& host = HostFor(parent); _item->parentItem() != &host) {
        // The first call decides who deletes the item, the second where it is drawn.
        _item->setParent(&host);
        _item->setParentItem(&host);
    }
    // Under another item Qt hides it with that one; under any other object it has to be told.
    const bool visible = Item(parent) ? Object().IsActive() : Object().IsActiveInHierarchy();
    // Compared with what the node last set, so an unrelated change does not undo visibility that
    // QML has set since.
    if (std::exchange(_madeVisible, visible) != visible) _item->setVisible(visible);
}

void Node::ShiftDrawing(Vec2 offset) {
    if (!_item) return;
    if (!_shift) (_shift = new Shift(_item))->appendToItem(_item);
    _shift->Set(offset);
}

void LayOut(QQuickItem& item) {
    // Before and after the children: a layout gives them their widths, and their heights give it its own.
    item.ensurePolished();
    const auto children = item.childItems();
    for (auto* child : children) LayOut(*child);
    if (!children.isEmpty()) item.ensurePolished();
}

std::vector<QQuickItem*> ChildrenAsDrawn(const QQuickItem& item) {
    // Equal z keeps the order of the children: with z of 0, 1, 0 the third comes second.
    std::vector<QQuickItem*> drawn;
    for (auto* child : item.childItems())
        drawn.insert(std::ranges::upper_bound(drawn, child->z(), {}, &QQuickItem::z), child);
    return drawn;
}

Vec2 ToScreen(const QQuickItem& item, Vec2 point) {
    // Y is turned over twice, in the item and on the screen. In an unscaled item 100 high at the
    // top of a screen 800 high, y 10 becomes 90 from the top and then 710.
    const QPointF inWindow = item.mapToScene({point.x, item.height() - point.y});
    return {inWindow.x(), screen::Size().y - inWindow.y()};
}

Vec2 FromScreen(const QQuickItem& item, Vec2 screenPoint) {
    const QPointF inItem = item.mapFromScene({screenPoint.x, screen::Size().y - screenPoint.y});
    return {inItem.x(), item.height() - inItem.y()};
}

}  // namespace vantoro::ui
