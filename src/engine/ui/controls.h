#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/item.h"
#include "engine/ui/texture.h"

namespace vantoro {
class Camera;
}

namespace vantoro::ui {

/// A QML `Text`. What it is given is shown literally, never read as markup.
///
///     _title.SetText(name);
///     _line.SetSpans({{name + ": ", highlight}, {words}});
class Text : public Item {
public:
    struct Span {
        std::string text;
        /// Without one it has the item's colour.
        std::optional<Color> color;
    };

    std::string GetText() const;
    void SetText(std::string_view text) const;
    void SetSpans(const std::vector<Span>& spans) const;
    void SetColor(Color color) const { Set("color", color); }
    void SetFontSize(int size) const;

private:
    friend class Item;
    bool Fits() const;
};

/// A QML `Picture`.
class Image : public Item {
public:
    TexturePtr GetTexture() const;
    /// Null shows nothing.
    void SetTexture(TexturePtr texture) const;
    /// Paints the picture's shape in one colour.
    void SetTint(Color color) const { Set("tint", color); }

private:
    friend class Item;
    bool Fits() const;
};

/// Any item, as a window on a camera's view: a model shown inside a screen, over a transparent background.
class Preview : public Item {
public:
    /// For as long as the item and the camera live.
    void Show(Camera& camera) const;
};

/// What a finger does to one item. Points are in the item, from its bottom left corner.
struct PointerEvents {
    Signal<> down;
    /// The finger has lifted, or a list around the item has taken it over.
    Signal<> up;
    /// The finger has slid off while down.
    Signal<> exit;
    /// After `up`, when the finger lifted on the item and did not drag.
    Signal<> click;
    /// Only on an item that is `draggable`.
    Signal<Vec2> dragBegin;
    Signal<Vec2> drag;
    Signal<Vec2> dragEnd;
};

/// A QML `Touchable`, which every control is. It hides what lies under it from touches, even while not interactable.
///
///     Bind<ui::Button>("close").OnClick(this, &SendOutPanel::Close);
class Button : public Item {
public:
    PointerEvents& Events() const;
    Signal<>& Clicked() const { return Events().click; }
    template <class O, class F>
    ListenerId OnClick(const O& owner, F function) const {
        return Clicked().Add(owner, std::move(function));
    }

    bool IsInteractable() const { return Get<bool>("enabled"); }
    void SetInteractable(bool interactable) const { Set("enabled", interactable); }
    /// The caption of a button of the kit.
    void SetText(std::string text) const { Set("text", std::move(text)); }

private:
    friend class Item;
    bool Fits() const;
};

/// A QML `Toggle`. Of the toggles that share a group at most one is on, and tapping that one leaves it on.
class Toggle : public Button {
public:
    bool IsOn() const { return Get<bool>("on"); }
    void SetOn(bool on) const;
    void SetOnWithoutNotice(bool on) const { Set("on", on); }
    /// Any item that has the group's toggles below it.
    void SetGroup(const Item& group) const;
    Signal<bool>& Changed() const;

private:
    friend class Item;
    bool Fits() const;
};

}  // namespace vantoro::ui
