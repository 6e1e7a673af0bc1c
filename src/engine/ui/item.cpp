/*
 * Carries out calls on a handle by reaching the Qt Quick item behind its weak node. Placement
 * setters read the whole placement, change one part and write it back through `Rect`, while
 * lookups walk the child items and hand out new handles. Failed lookups and property accesses
 * throw errors that name the template file. The tweens drive the same setters that callers use,
 * except for the shake, which shifts only the drawing.
 */
#include "engine/ui/item.h"

#include <QQmlComponent>
#include <deque>
#include <numbers>

#include "engine/ui/internal/node.h"
#include "engine/ui/internal/pointer.h"
#include "engine/ui/internal/qml_template.h"
#include "engine/ui/internal/rect.h"

namespace vantoro::ui {
namespace {

// Searches breadth first, so a child wins over a grandchild of the same name. The root itself is
// never a match, and a dying item is skipped together with everything below it.
QQuickItem* Nearest(QQuickItem& root, const QString& name) {
    for (std::deque pending{&root}; !pending.empty(); pending.pop_front()) {
        for (auto* child : pending.front()->childItems()) {
            if (Node::IsDying(*child)) continue;
            if (child->objectName() == name) return child;
            pending.push_back(child);
        }
    }
    return nullptr;
}

// The parts that `change` leaves alone keep their values. An item that QML laid out gets a `Rect`
// here, which governs its place from then on.
template <class Change>
void Place(const Item& item, Change change) {
    auto placement = Rect::Read(Quick(item));
    change(placement);
    Rect::Write(Quick(item), placement);
}

}  // namespace

Item::Item(const SceneObject* object) : _node(object ? object->GetComponent<Node>() : nullptr) {}

Item::operator bool() const {
    return _node && _node->Quick();
}

Item::operator Owner() const {
    return _node;
}

SceneObject& Item::Object() const {
    return _node->Object();
}

void Item::Fail(const std::string& problem) const {
    throw AssetError(_node->File(), "the item \"" + Object().Name() + "\" " + problem);
}

Item Item::Search(std::string_view path) const {
    auto* found = &Quick(*this);
    for (const auto& name : ToQt(path).split('/')) {
        // Each step commits to the nearest match: if the nearest "row" has no "like", "row/like"
        // fails even when a farther "row" has one.
        if (!(found = Nearest(*found, name))) return {};
    }
    return Node::HandleOf(found);
}

Item Item::Require(std::string_view path) const {
    const Item found = Search(path);
    if (!found) throw AssetError(_node->File(), "there is no item \"" + std::string(path) + "\"");
    return found;
}

TemplatePtr Item::FindTemplate(const char* property) const {
    auto* component = Quick(*this).property(property).value<QQmlComponent*>();
    if (!component) Fail(std::string("has no template ") + property);
    return TemplateOf(*component);
}

void Item::Set(const char* property, const std::variant<bool, int, float, std::string, Color>& value) const {
    auto& quick = Quick(*this);
    const auto converted = std::visit([](const auto& held) { return QVariant(ToQt(held)); }, value);
    // The property is looked up first because `setProperty` on an undeclared name would add a
    // dynamic property to the item.
    if (quick.metaObject()->indexOfProperty(property) < 0 || !quick.setProperty(property, converted)) {
        Fail(std::string("takes no such value for ") + property);
    }
}

template <class T>
T Item::Get(const char* property) const {
    const QVariant value = Quick(*this).property(property);
    if (!value.isValid()) Fail(std::string("has no property ") + property);
    // Reads the value as the Qt type that `ToQt` gives for `T`. A value that does not convert to
    // it comes back as that type's default, without an error.
    return FromQt(value.value<decltype(ToQt(T{}))>());
}

// The definition of `Get` is visible only in this source, so another type needs its own line here.
template bool Item::Get(const char*) const;
template int Item::Get(const char*) const;
template float Item::Get(const char*) const;
template std::string Item::Get(const char*) const;
template Color Item::Get(const char*) const;

bool Item::IsActive() const {
    return Object().IsActive();
}
void Item::SetActive(bool active) const {
    Object().SetActive(active);
}
float Item::Alpha() const {
    return static_cast<float>(Quick(*this).opacity());
}
void Item::SetAlpha(float alpha) const {
    Quick(*this).setOpacity(alpha);
}
float Item::Scale() const {
    return static_cast<float>(Quick(*this).scale());
}
void Item::SetScale(float scale) const {
    Quick(*this).setScale(scale);
}

Item Item::Parent() const {
    return Item(Object().Parent());
}

std::vector<Item> Item::Children() const {
    std::vector<Item> children;
    for (auto* child : Quick(*this).childItems()) {
        if (!Node::IsDying(*child)) children.push_back(Node::HandleOf(child));
    }
    return children;
}

void Item::SetParent(const Item& parent) const {
    Object().SetParent(&parent.Object());
}

void Item::SetParentKeepingPlace(const Item& parent) const {
    // Read before the parent changes, since the anchored position that `SetParent` keeps means
    // another place under the new parent.
    const Vec2 place = ScreenPosition();
    SetParent(parent);
    SetScreenPosition(place);
}

void Item::SetAsFirstSibling() const {
    auto& quick = Quick(*this);
    // An item cannot be stacked relative to itself, hence the check.
    if (const auto* first = quick.parentItem()->childItems().first(); first != &quick) quick.stackBefore(first);
}

void Item::SetAsLastSibling() const {
    auto& quick = Quick(*this);
    if (const auto* last = quick.parentItem()->childItems().last(); last != &quick) quick.stackAfter(last);
}

void Item::SetSiblingIndex(int index) const {
    auto& quick = Quick(*this);
    const auto siblings = quick.parentItem()->childItems();
    const auto at = siblings.indexOf(&quick);
    // A negative index also means last.
    if (index < 0 || index >= siblings.size() - 1) return SetAsLastSibling();
    // Leaving its old place shifts the siblings in between. In A B C D, moving D to 1 puts it
    // before B, giving A D B C; moving A to 2 puts it after C, giving B C A D.
    if (index < at) quick.stackBefore(siblings[index]);
    if (index > at) quick.stackAfter(siblings[index]);
}

Vec2 Item::AnchorMin() const {
    return Rect::Read(Quick(*this)).anchorMin;
}
Vec2 Item::AnchorMax() const {
    return Rect::Read(Quick(*this)).anchorMax;
}
Vec2 Item::Pivot() const {
    return Rect::Read(Quick(*this)).pivot;
}
Vec2 Item::AnchoredPosition() const {
    return Rect::Read(Quick(*this)).position;
}
Vec2 Item::SizeDelta() const {
    return Rect::Read(Quick(*this)).sizeDelta;
}

// The position and the size delta stay, so the item may move or change size. One 100 wide at a
// single anchor, given anchors 0 and 1 in a parent 400 wide, becomes 400 + 100 = 500 wide.
void Item::SetAnchors(Vec2 min, Vec2 max) const {
    Place(*this, [&](Placement& placement) {
        placement.anchorMin = min;
        placement.anchorMax = max;
    });
}

void Item::SetPivot(Vec2 pivot) const {
    Place(*this, [&](Placement& placement) { placement.pivot = pivot; });
}

void Item::SetAnchoredPosition(Vec2 position) const {
    Place(*this, [&](Placement& placement) { placement.position = position; });
}

void Item::SetSizeDelta(Vec2 size) const {
    Place(*this, [&](Placement& placement) { placement.sizeDelta = size; });
}

void Item::SetOffsetMin(Vec2 offset) const {
    Place(*this, [&](Placement& placement) {
        // Along one axis, position 0, delta 100 and pivot 0.5 put the edges at -50 and 50. An
        // offset of -30 is a shift of 20, so the delta becomes 80 and the position 10, and the
        // upper edge is still 10 + 40 = 50.
        const Vec2 shift = offset - (placement.position - placement.sizeDelta * placement.pivot);
        placement.sizeDelta -= shift;
        placement.position += shift * (1.0f - placement.pivot);
    });
}

void Item::SetOffsetMax(Vec2 offset) const {
    Place(*this, [&](Placement& placement) {
        const Vec2 shift = offset - (placement.position + placement.sizeDelta * (1.0f - placement.pivot));
        placement.sizeDelta += shift;
        placement.position += shift * placement.pivot;
    });
}

void Item::Stretch() const {
    // Also resets the pivot to the centre and clears the position and the size delta.
    Rect::Write(Quick(*this), {.anchorMin = Vec2(0), .anchorMax = Vec2(1)});
}

Vec2 Item::LocalPosition() const {
    auto& parent = *Quick(*this).parentItem();
    return Rect::PivotInParent(Quick(*this)) - Rect::Read(parent).pivot * SizeOf(parent);
}

void Item::SetLocalPosition(Vec2 position) const {
    // Both positions differ by a constant while anchors, pivots and the parent's size stay the
    // same, so adding the difference is enough.
    SetAnchoredPosition(AnchoredPosition() + position - LocalPosition());
}

Vec2 Item::ScreenPosition() const {
    return ToScreen(*Quick(*this).parentItem(), Rect::PivotInParent(Quick(*this)));
}

void Item::SetScreenPosition(Vec2 point) const {
    auto& quick = Quick(*this);
    // The point is converted into the parent's space, where placements live, and not into the
    // item's own.
    Rect::PlacePivot(quick, FromScreen(*quick.parentItem(), point));
}

Vec2 Item::Size() const {
    LayOut(Quick(*this));
    return SizeOf(Quick(*this));
}

Vec2 Item::PreferredSize() const {
    auto& quick = Quick(*this);
    LayOut(quick);
    return {quick.implicitWidth(), quick.implicitHeight()};
}

void Item::SetWidth(float width) const {
    Rect::Resize(Quick(*this), 0, width);
}
void Item::SetHeight(float height) const {
    Rect::Resize(Quick(*this), 1, height);
}

Tween Item::MoveTo(Vec2 anchoredPosition, float seconds) const {
    // The start value is read now, when the tween is made. The bound setter holds its own copy of
    // the handle, so the caller's may go out of scope.
    return Tween::Between(*this, AnchoredPosition(), anchoredPosition, seconds,
                          std::bind_front(&Item::SetAnchoredPosition, *this));
}

Tween Item::ResizeTo(Vec2 sizeDelta, float seconds) const {
    return Tween::Between(*this, SizeDelta(), sizeDelta, seconds, std::bind_front(&Item::SetSizeDelta, *this));
}

Tween Item::ScaleTo(float scale, float seconds) const {
    return Tween::Between(*this, Scale(), scale, seconds, std::bind_front(&Item::SetScale, *this));
}

Tween Item::FadeTo(float alpha, float seconds) const {
    return Tween::Between(*this, Alpha(), alpha, seconds, std::bind_front(&Item::SetAlpha, *this));
}

Tween Item::Shake(Vec2 strength, float seconds) const {
    const auto swing = [node = _node, strength](float t) {
        // One full sine swing under a fading envelope: at t = 0.25 it reaches about 0.94 of the
        // strength, at 0.75 about -0.44, and at 1 it is back at zero, so no shift remains.
        node->ShiftDrawing(strength * std::sin(t * 2 * std::numbers::pi_v<float>) * (1 - t * t));
    };
    return Tween(*this, seconds, swing).SetEase(Ease::Linear);
}

bool IsOverUi(Vec2 screenPoint, const Item& within) {
    // An absent `within` means the whole canvas.
    return HitTest(within ? Quick(within) : Engine::Use<Display>().Canvas(), screenPoint) != nullptr;
}

}  // namespace vantoro::ui
