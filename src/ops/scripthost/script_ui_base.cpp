/*
 * Takes a script panel through opening, showing and hiding, and finds items in its tree by name.
 * `Init` fills the fields before it runs a hook, so that `OnBound`, `OnInit` and `OnShow` find the
 * object and the data in place. The search tests the names on one level before it goes deeper.
 */
#include "ops/scripthost/script_ui_base.h"

#include <ranges>

namespace vantoro {

// Without an object the old `SceneObject` and `Rect` stay, yet the data is still bound and the
// hooks still run.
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

namespace {

/// The child by that name, or the descendant by a path of names such as "sheet/title", each a direct child.
ui::Item DirectChild(const ui::Item& root, std::string_view path) {
    ui::Item at = root;
    for (const auto part : std::views::split(path, '/')) {
        const std::string_view name(part.begin(), part.end());
        const auto children = at.Children();
        const auto named =
            std::ranges::find_if(children, [&](const ui::Item& child) { return child.Object().Name() == name; });
        if (named == children.end()) return {};
        at = *named;
    }
    return at;
}

}  // namespace

ui::Item ScriptUIBase::FindChildItem(std::string_view childName, const ui::Item& root,
                                     const std::function<bool(const ui::Item&)>& fits) {
    if (!root) return {};
    // A named child that does not fit gives an absent item, which a calling level takes for "not
    // found" and so goes on with its next child.
    if (const auto named = DirectChild(root, childName)) return fits(named) ? named : ui::Item();
    for (const auto& child : root.Children()) {
        // The names on this level have been tested already, so a child without children has
        // nothing more to offer.
        if (child.Children().empty()) continue;
        if (const auto found = FindChildItem(childName, child, fits)) return found;
    }
    return {};
}

}  // namespace vantoro
