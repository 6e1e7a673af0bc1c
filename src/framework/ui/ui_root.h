#pragma once

#include <map>

#include "framework/ui/ui_base.h"

namespace vantoro {

class Camera;

/// Opens and closes the panels, at most one of each class, and draws them in their layers. It finds a class in the
/// panel list by name, so a forward declaration is all that a caller needs. It outlives the scenes. Main thread.
///
///     Vantoro::Init().UIRoot->Show<class CommandPanel>({{"UID", uid}});
class UIRoot final : public ui::Widget {
public:
    /// `OnInit`, `OnShow` and `onShowAct` run inside the call. A panel that is open already is logged and left alone.
    template <class T>
    void Show(PanelData data = {}, const Action& onShowAct = {}) {
        Show(std::string(TypeName<T>()), std::move(data), onShowAct);
    }

    /// The panel still counts as open while `OnHide` and `onHideAct` run. For one that is not open, nothing runs.
    template <class T>
    void Hide(const Action& onHideAct = {}) {
        Hide(TypeName<T>(), onHideAct);
    }
    void Hide(const UIBase& panel);

    template <class T>
    bool GetTargetPanelIsOpen() const {
        return IsOpen(TypeName<T>());
    }
    bool IsOpen(std::string_view typeName) const { return UIDataDic.contains(typeName); }

    /// Closes every panel that does not survive a change of scene.
    void ResetUI();
    const UIData* GetUIData(std::string_view typeName) const;

    /// A screen that shows a model puts it under this camera, on its layer, and gives the camera to a `ui::Preview`.
    Ref<Camera> ModelCamera;

private:
    struct UIViewData {
        Ref<UIBase> Panel;
        vantoro::UIData UIData;
        bool isHiding = false;
    };

    void Awake() override;
    void CreateHierarchy();
    void CreateToast();
    void Show(const std::string& typeName, PanelData data, const Action& onShowAct);
    void Hide(std::string_view typeName, const Action& onHideAct);

    std::map<std::string, UIViewData, std::less<>> UIDataDic;
    std::map<UITypes, ui::Item> PanelParentDic;
    ui::Item _panelCanvas;
    ui::Item _specialCanvas;
};

}  // namespace vantoro
