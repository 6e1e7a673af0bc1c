#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/ui/item.h"
#include "framework/ui/ui_data.h"
#include "ops/scripthost/script_ref.h"

namespace vantoro {

/// Base of the screens whose logic is script code. In the host such a panel is always the proxy of a script instance
/// (`ScriptUIBaseAdapter`); `ScriptUIManager` owns its object. Not a behaviour. Main thread.
class ScriptUIBase {
public:
    virtual ~ScriptUIBase() = default;

    /// The layer it is drawn in. Every script panel class answers it.
    virtual vantoro::UITypes UITypes() = 0;

    /// Binds the panel to its object, which it then fills, and shows it.
    void Init(vantoro::SceneObject* sceneObject, ScriptRefPtr data, const Action& onShowAct);
    /// `Active`, `OnShow`, then `onShowAct`.
    void Show(const Action& onShowAct);
    /// `OnHide`, then `onHideAct`, then `UnActive`.
    void Hide(const Action& onHideAct);
    void Active();
    void UnActive();

    /// The item named `childName` below `recursion` (the panel itself by default), as the handle `T`: a direct child
    /// of that name wins over a deeper one, and is the answer even when it is not a `T`. Absent when there is none.
    template <class T = ui::Item>
    T FindChild(std::string_view childName, const ui::Item& recursion = {}) const {
        const ui::Item found =
            FindChildItem(childName, recursion ? recursion : Rect, [](const ui::Item& item) { return Fits<T>(item); });
        return found ? found.As<T>() : T{};
    }

    /// The full name of its script class.
    std::string Name;
    Ref<vantoro::SceneObject> SceneObject;
    ui::Item Rect;
    /// What the opener gave; nil when nothing.
    ScriptRefPtr CurPanelData;

    /// The hooks that script classes override; by default they do nothing.
    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void OnUpdate() {}
    virtual void OnHide() {}

protected:
    /// Its fields have changed.
    virtual void OnBound() {}

private:
    template <class T>
    static bool Fits(const ui::Item& item) {
        try {
            static_cast<void>(item.As<T>());
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    static ui::Item FindChildItem(std::string_view childName, const ui::Item& root,
                                  const std::function<bool(const ui::Item&)>& fits);
};

}  // namespace vantoro
