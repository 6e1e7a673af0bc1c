#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include "engine/ui/item.h"

namespace vantoro::ui {

/// Ties a scene object to a QML item: the item follows the object's active flag and parent, and they are destroyed
/// together. An item gets its object, and its ancestors theirs, only when code first asks for it.
class Node final : public Component {
public:
    Node(QQuickItem& item, std::string file, bool visible);
    ~Node() override;

    /// Makes the object for an item that has none.
    static SceneObject& Adopt(QQuickItem& item, SceneObject* parent, std::string file);
    /// Absent for null, and for the canvas.
    static Item HandleOf(QQuickItem* item);
    static Node& Of(const Item& handle) { return *handle._node; }
    static bool IsDying(const QQuickItem& item);
    /// The item under which the children of an object are shown.
    static QQuickItem& HostFor(const SceneObject* parent);

    QQuickItem* Quick() const { return _item; }
    /// The template that the item came from.
    const std::string& File() const { return _file; }
    void ShiftDrawing(Vec2 offset);

private:
    class Shift;

    void OnEnable() override { OnObjectChanged(); }
    void OnDisable() override { OnObjectChanged(); }
    void OnObjectChanged() override;

    QPointer<QQuickItem> _item;
    const QQuickItem* _key;
    std::string _file;
    bool _madeVisible;
    Shift* _shift = nullptr;
};

/// The handle's item, as the class that its `Fits` checked.
template <class T = QQuickItem>
T& Quick(const Item& handle) {
    auto* item = Node::Of(handle).Quick();
    if (!item) throw std::logic_error("use of a UI item that has been destroyed");
    return static_cast<T&>(*item);
}

/// Qt lays out just before it draws; this does it now, for the item and all below it.
void LayOut(QQuickItem& item);
/// By z, then by sibling order.
std::vector<QQuickItem*> ChildrenAsDrawn(const QQuickItem& item);

inline Vec2 SizeOf(const QQuickItem& item) {
    return {item.width(), item.height()};
}
/// Between screen points and points in an item, measured from its bottom left corner.
Vec2 ToScreen(const QQuickItem& item, Vec2 point);
Vec2 FromScreen(const QQuickItem& item, Vec2 screenPoint);

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}
inline QColor ToQt(Color color) {
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}
inline std::string FromQt(const QString& text) {
    return text.toStdString();
}
inline Color FromQt(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}
template <class Number>
    requires std::is_arithmetic_v<Number>
Number ToQt(Number number) {
    return number;
}
template <class Number>
    requires std::is_arithmetic_v<Number>
Number FromQt(Number number) {
    return number;
}

}  // namespace vantoro::ui
