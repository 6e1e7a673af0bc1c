#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/core/singleton.h"
#include "ops/scripthost/script_ui_base.h"

namespace vantoro {

/// Opens and closes the screens of script code, by name, in layers of its own over the scenes' UI, and updates the
/// open ones every frame in the order they were opened. Only script code drives it; it outlives the scenes. It lives
/// on the script-UI root, ui/ScriptUIRoot.qml. Main thread.
///
///     -- script code
///     Vantoro.Init().ScriptUIManager:LoadPanel("MoodPanel", "ui/script/MoodPanel.ui.json", { mood = 3 })
class ScriptUIManager final : public SingletonBehaviour<ScriptUIManager> {
public:
    /// The namespace of the script panels' classes.
    static constexpr char UIPREFIX[] = "HotFixs_Project.UI.";

    /// Opens the panel of class UIPREFIX + `panelName` on an instance of the template at `path`: `OnInit`, `OnShow`
    /// and `onShowAct` run inside the call, before it counts as open. A name that is open already, a missing
    /// template or a missing class is logged, and leaves nothing behind.
    void LoadPanel(const std::string& panelName, const std::string& path, ScriptRefPtr data = nullptr,
                   const Action& onShowAct = {});
    /// `OnHide`, then `onHideAct` while it is still active and open; then its object is destroyed.
    void UnLoadPanel(const std::string& panelName, const Action& onHideAct = {});
    /// By the panel's name, not its template's path.
    bool GetTargetPanelIsOpen(const std::string& panelName) const { return _uiDataDic.contains(panelName); }
    void ResetUI() { Clear(); }
    /// Closes every open panel: `OnHide`, without the callbacks.
    void Clear();
    /// The update pass over the open panels.
    void OnUpdate();

    /// The layer objects, by layer; `Special` panels go under their own canvas.
    ui::Item LayerOf(vantoro::UITypes type) const;

private:
    void OnCreated() override;
    void Update() override { OnUpdate(); }
    void OnDestroy() override { Clear(); }

    void CreateHierarchy();
    /// Pulls a failed panel's object back out of the pool and destroys it.
    static void Release(SceneObject* object);

    ui::Item _panelCanvas;
    ui::Item _specialCanvas;
    std::map<std::string, std::shared_ptr<ScriptUIBase>, std::less<>> _uiDataDic;
    std::vector<std::shared_ptr<ScriptUIBase>> _curShowUI;
    std::map<vantoro::UITypes, ui::Item> _panelParentDic;
};

}  // namespace vantoro
