#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/scene/template.h"

namespace vantoro::ui {

class Node;

/// A weak handle on one item of a QML template; the handles in the other headers add to it. Using a handle whose
/// item is absent or gone throws, so test an optional part first. Main thread.
///
/// Lengths are design units, y up. An item that code moves has anchors, a pivot and an anchored position (`Rect.` in
/// QML) and no QML anchors; one that code shows and hides has no binding on `visible`.
///
///     const ui::Item sheet = root.Find("sheet");
///     sheet.SetAnchoredPosition({0, -900});
///     sheet.MoveTo({0, 0}, 0.2f);
class Item {
public:
    Item() = default;
    /// The item of a scene object; absent when the object is null or not part of the UI.
    explicit Item(const SceneObject* object);

    explicit operator bool() const;
    bool operator==(const Item&) const = default;
    operator Owner() const;

    /// Every item that code has a handle on is also a scene object, which carries its behaviours.
    SceneObject& Object() const;
    template <class T>
    T* GetComponent() const {
        return Object().GetComponent<T>();
    }

    /// The nearest descendant with that `objectName`; "row/like" looks for each name in turn. When there is none, or
    /// it is of another kind, this throws an error that names the template and the item.
    template <class Handle = Item>
    Handle Find(std::string_view path) const {
        return Require(path).As<Handle>();
    }
    /// An absent handle when there is none.
    template <class Handle = Item>
    Handle FindOptional(std::string_view path) const {
        return Search(path).As<Handle>();
    }
    template <class Handle>
    Handle As() const {
        Handle handle;
        static_cast<Item&>(handle) = *this;
        if (*this && !handle.Fits()) Fail("is not a " + std::string(TypeName<Handle>()));
        return handle;
    }
    /// A part that the item declares as `property Component name`. It can be used while the item lives.
    TemplatePtr FindTemplate(const char* property) const;

    /// Writes or reads a property that the template declares, which is how code chooses between looks.
    void Set(const char* property, const std::variant<bool, int, float, std::string, Color>& value) const;
    template <class T>
    T Get(const char* property) const;

    bool IsActive() const;
    void SetActive(bool active) const;
    float Alpha() const;
    void SetAlpha(float alpha) const;
    /// About the corner, edge or centre that is nearest to the pivot.
    float Scale() const;
    void SetScale(float scale) const;

    Item Parent() const;
    /// In sibling order, which is the drawing order unless some of them set their z.
    std::vector<Item> Children() const;
    /// Becomes the last child and keeps its anchored position.
    void SetParent(const Item& parent) const;
    void SetParentKeepingPlace(const Item& parent) const;
    void SetAsFirstSibling() const;
    void SetAsLastSibling() const;
    /// Its place among its parent's children, from 0; past the last it goes last.
    void SetSiblingIndex(int index) const;

    /// Fractions of the parent, (0, 0) at its bottom left. Where the two differ, the item stretches with the parent.
    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    void SetAnchors(Vec2 min, Vec2 max) const;
    /// A fraction of the item.
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot) const;
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) const;
    /// The size less the distance between the anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size) const;
    /// Moves the bottom left (top right) corner to this offset from the lower (upper) anchor; the other stays.
    void SetOffsetMin(Vec2 offset) const;
    void SetOffsetMax(Vec2 offset) const;
    /// Covers the parent from now on.
    void Stretch() const;
    /// From the parent's pivot to this one's.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position) const;
    /// The pivot as a screen point.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 point) const;

    /// Both lay the item out first, so they are right straight after a change of text.
    Vec2 Size() const;
    /// What its contents ask for: QML's implicit size.
    Vec2 PreferredSize() const;
    void SetWidth(float width) const;
    void SetHeight(float height) const;

    /// Tweens that end with the item.
    Tween MoveTo(Vec2 anchoredPosition, float seconds) const;
    Tween ResizeTo(Vec2 sizeDelta, float seconds) const;
    Tween ScaleTo(float scale, float seconds) const;
    Tween FadeTo(float alpha, float seconds) const;
    /// Swings by up to `strength`, fading out. It shifts only what is drawn, so it suits any item and never drifts.
    Tween Shake(Vec2 strength, float seconds) const;

protected:
    friend class Node;
    bool Fits() const { return true; }
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    Item Search(std::string_view path) const;
    Item Require(std::string_view path) const;

    Ref<Node> _node;
};

/// Whether a screen point is over anything that takes touches; with `within`, over that item or its descendants.
bool IsOverUi(Vec2 screenPoint, const Item& within = {});

}  // namespace vantoro::ui
