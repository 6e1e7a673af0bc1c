/*
 * Opens panels by class name and keeps the table of those that are open. `Show` finds the row,
 * loads the template, parents the panel to its layer, registers it and then runs its `Init`;
 * `Hide` runs the panel's own `Hide`, erases the entry and unloads the object. `Awake` has to load
 * the list and build the layers before `CreateToast`, which opens the first panels.
 */
#include "framework/ui/ui_root.h"

#include "engine/render/camera.h"
#include "framework/core/log/vanto_log.h"
#include "framework/resources/template_load.h"

namespace vantoro {

class ConfirmPanel;
class ToastPanel;

void UIRoot::Awake() {
    Object().KeepAcrossScenes();
    _panelCanvas = Bind("panelCanvas");
    _specialCanvas = Bind("specialCanvas");
    ModelCamera = &SceneObject::Create("ModelCamera", &Object()).AddComponent<Camera>();
    ModelCamera->layerMask = 1 << Camera::PREVIEW_LAYER;
    DataAssetLoader::Init();
    CreateHierarchy();
    CreateToast();
}

void UIRoot::CreateHierarchy() {
    for (const auto& [type, name] : UI_TYPE_NAMES) {
        if (type == UITypes::Special) continue;
        const ui::Item layer(TemplateLoad::Instance().Load(Root().FindTemplate("panelLayer"), &_panelCanvas.Object()));
        layer.Object().SetName(std::string(name));
        layer.Stretch();
        PanelParentDic[type] = layer;
    }
}

void UIRoot::CreateToast() {
    if (!GetTargetPanelIsOpen<ToastPanel>()) Show<ToastPanel>();
    if (!GetTargetPanelIsOpen<ConfirmPanel>()) Show<ConfirmPanel>();
}

const UIData* UIRoot::GetUIData(std::string_view typeName) const {
    if (!DataAssetLoader::UIDataListSetting) {
        VantoLog::error("未加载UI列表");
        return nullptr;
    }
    const auto& rows = DataAssetLoader::UIDataListSetting->UIList;
    const auto row = std::ranges::find(rows, typeName, &UIData::TypeName);
    // The pointer leads into the static list, so it must not be kept across another
    // `DataAssetLoader::Init`. `Show` stores a copy of the row.
    return row == rows.end() ? nullptr : &*row;
}

void UIRoot::Show(const std::string& typeName, PanelData data, const Action& onShowAct) {
    if (UIDataDic.contains(typeName)) return VantoLog::error("禁止加载重复的Panel:" + typeName);
    const auto* row = GetUIData(typeName);
    if (!row) return VantoLog::error("非法UI资源:" + typeName);
    auto* object = TemplateLoad::Instance().Load(row->TemplatesPath);
    if (!object) return;
    auto* panel = object->GetComponent<UIBase>();
    if (!panel) {
        VantoLog::error(row->TemplatesPath + ": holds no panel");
        return object->Destroy();
    }

    panel->Root().SetParent(panel->UITypes == UITypes::Special ? _specialCanvas : PanelParentDic.at(panel->UITypes));
    // Registered before `Init`, so that a panel that closes itself in `OnInit` or `OnShow` is
    // found by `Hide`, and opening the same class from there is refused as a duplicate.
    UIDataDic[typeName] = {panel, *row};
    try {
        panel->Init(std::move(data), onShowAct);
    } catch (...) {
        Hide(*panel);  // half wired, it could cover the screen with no way out
        throw;
    }
}

void UIRoot::Hide(const UIBase& panel) {
    const auto open = std::ranges::find(UIDataDic, &panel, [](const auto& entry) { return entry.second.Panel.Get(); });
    if (open != UIDataDic.end()) Hide(open->first, {});
}

void UIRoot::Hide(std::string_view typeName, const Action& onHideAct) {
    const auto open = UIDataDic.find(typeName);
    // The first call sets the flag. A nested call from `OnHide` or `onHideAct` sees it set and
    // returns, so the entry is erased once.
    if (open == UIDataDic.end() || std::exchange(open->second.isHiding, true)) return;
    auto* panel = open->second.Panel.Get();
    if (panel) panel->Hide(onHideAct);
    // `typeName` may be a view of this entry's own key, as it is when `Hide(panel)` calls, so it
    // must not be read after the erase.
    UIDataDic.erase(open);
    if (panel) TemplateLoad::Instance().UnLoad(&panel->Object());
}

void UIRoot::ResetUI() {
    std::vector<std::string> closing;
    for (const auto& [typeName, open] : UIDataDic) {
        // Values 98 to 100 stay open; -1, 0, 1 and 101 are closed.
        if (open.UIData.UITypes < UITypes::Loading || open.UIData.UITypes > UITypes::Toast) closing.push_back(typeName);
    }
    // The names are copied out first because `Hide` erases from the map that the loop above walks.
    for (const auto& typeName : closing) Hide(typeName, {});
    CreateToast();
}

}  // namespace vantoro
