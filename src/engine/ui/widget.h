#pragma once

#include "engine/ui/item.h"

namespace vantoro::ui {

/// A behaviour on a UI item. A template asks for it with `Logic`, whose own properties become its fields.
///
///     Item {
///         Logic { type: "Counter"; property int step: 2 }
///         Label { objectName: "count" }
///     }
///
///     class Counter final : public ui::Widget {
///         void Awake() override { _count = Bind<ui::Text>("count"); }
///     };
class Widget : public Behaviour {
public:
    /// Kept once found, since a widget lives as long as its item.
    const Item& Root() const {
        if (!_hasRoot) _hasRoot = static_cast<bool>(_root = Item(&Object()));
        return _root;
    }

protected:
    template <class Handle = Item>
    Handle Bind(std::string_view name) const {
        return Root().Find<Handle>(name);
    }

    template <class Handle = Item>
    Handle BindOptional(std::string_view name) const {
        return Root().FindOptional<Handle>(name);
    }

    /// The behaviour that the template puts on a named item.
    template <class T>
    Ref<T> BindWidget(std::string_view name) const {
        if (T* widget = Bind(name).template GetComponent<T>()) return widget;
        throw AssetError(Object().Name(),
                         "the item \"" + std::string(name) + "\" has no " + std::string(TypeName<T>()));
    }

private:
    mutable Item _root;
    mutable bool _hasRoot = false;
};

}  // namespace vantoro::ui
