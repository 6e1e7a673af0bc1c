#pragma once

#include <any>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"

namespace vantoro {

/// Base of the rows of lists. A row is reused for one item after another; its item's size is the room it takes.
class ItemUIBase : public ui::Widget {
public:
    void Init() { OnInit(); }
    /// Each class of row says which values it takes.
    void RefreshItem(const std::vector<std::any>& obejceInfo) { OnRefreshItem(obejceInfo); }
    void Hide() { OnHide(); }

protected:
    virtual void OnInit() {}
    virtual void OnRefreshItem(const std::vector<std::any>& /*obejceInfo*/) {}
    virtual void OnHide() {}
};

}  // namespace vantoro
