#include "ops/scripthost/script_ui_base.h"

namespace vantoro {

void ScriptUIBase::Init(vantoro::SceneObject* sceneObject, ScriptRefPtr data, const Action& onShowAct) {
    if (sceneObject) {
        SceneObject = sceneObject;
        Rect = ui::Item(sceneObject);
        if (Rect) Rect.Stretch();
        sceneObject->SetLocalPose(Vec3(0));
    }
    CurPanelData = std::move(data);
    OnBound();
    OnInit();
    Show(onShowAct);
}

void ScriptUIBase::Show(const Action& onShowAct) {
    Active();
    OnShow();
    onShowAct();
}

void ScriptUIBase::Hide(const Action& onHideAct) {
    OnHide();
    onHideAct();
    UnActive();
}

void ScriptUIBase::Active() {
    if (SceneObject) SceneObject->SetActive(true);
}

void ScriptUIBase::UnActive() {
    if (SceneObject) SceneObject->SetActive(false);
}

ui::Item ScriptUIBase::FindChildItem(std::string_view childName, const ui::Item& root,
                                     const std::function<bool(const ui::Item&)>& fits) {
    if (!root) return {};
    const auto children = root.Children();
    const auto named =
        std::ranges::find_if(children, [&](const ui::Item& child) { return child.Object().Name() == childName; });
    if (named != children.end()) return fits(*named) ? *named : ui::Item();
    for (const auto& child : children) {
        if (child.Children().empty()) continue;
        if (const auto found = FindChildItem(childName, child, fits)) return found;
    }
    return {};
}

}  // namespace vantoro
