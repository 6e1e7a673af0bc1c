#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"

namespace vantoro {

/// One gender tab of the avatar screen: a look for the chosen tab and a button for the other. Its template names the
/// two items `SelectedBtn` and `UnSelectedBtn`. Main thread.
class ChoicePlayerModelTab final : public ui::Widget {
public:
    /// Listeners add up until `Destroys`.
    template <class O, class F>
    void AddListener(const O& owner, F action) {
        _unSelected.OnClick(owner, std::move(action));
    }
    void SetSelected(bool isSelected);
    void Destroys();

private:
    void Awake() override;

    ui::Item _selected;
    ui::Button _unSelected;
};

}  // namespace vantoro
