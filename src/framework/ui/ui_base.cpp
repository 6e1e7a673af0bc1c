#include "framework/ui/ui_base.h"

#include "engine/core/console.h"
#include "engine/scene/fields.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"

namespace vantoro {

void UIBase::Configure(const Fields& fields) {
    UITypes = ParseUITypes(fields["uiType"].Or("Panel"));
    Describe = fields["describe"].Or("");
}

void UIBase::Init(PanelData data, const Action& onShowAct) {
    Root().Stretch();
    Root().SetScale(1);
    CurPanelData = std::move(data);
    OnInit();
    if (!IsDying()) Show(onShowAct);  // a panel may close itself as soon as it has seen its data
}

void UIBase::Show(const Action& onShowAct) {
    Active();
    OnShow();
    if (!IsDying()) console::Guard("a panel's show action", onShowAct);
}

void UIBase::Hide(const Action& onHideAct) {
    // Whatever these two do, the panel must leave the screen.
    console::Guard("OnHide", [this] { OnHide(); });
    console::Guard("a panel's hide action", onHideAct);
    UnActive();
}

void UIBase::Close() {
    Vantoro::Init().UIRoot->Hide(*this);
}

}  // namespace vantoro
