#pragma once

#include <vector>

#include "engine/ui/item.h"
#include "framework/resources/template_load.h"

namespace vantoro {

/// Widgets of one template that are made on demand and used again once they are inactive. They are destroyed with
/// their parent.
template <class Widget>
class ReusableItems {
public:
    /// The first inactive one, or a new one, as the parent's last child.
    Widget& Take(const TemplatePtr& source, const ui::Item& parent) {
        for (const auto& item : _items) {
            if (item->Root().IsActive()) continue;
            item->Root().SetAsLastSibling();
            return *item;
        }
        return *_items.emplace_back(
            ui::Item(TemplateLoad::Instance().Load(source, &parent.Object())).GetComponent<Widget>());
    }

    std::vector<Ref<Widget>> Active() const {
        auto active = _items;
        std::erase_if(active, [](const Ref<Widget>& item) { return !item->Root().IsActive(); });
        return active;
    }

private:
    std::vector<Ref<Widget>> _items;
};

}  // namespace vantoro
