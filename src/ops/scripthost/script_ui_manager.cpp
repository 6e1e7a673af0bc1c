#include "ops/scripthost/script_ui_manager.h"

#include "engine/core/console.h"
#include "framework/core/log/vanto_log.h"
#include "framework/resources/template_load.h"
#include "ops/scripthost/script_adapters.h"
#include "ops/scripthost/script_runtime_manager.h"

namespace vantoro {
namespace {

/// The order in which the layers are made, which is also their drawing order: the values read as unsigned numbers,
/// so that `ChatPanel` (-1) comes last and lies over all others.
constexpr UITypes LAYER_ORDER[] = {UITypes::Panel, UITypes::Loading, UITypes::PopUp,
                                   UITypes::Toast, UITypes::Debug,   UITypes::ChatPanel};

std::string_view NameOf(UITypes type) {
    return std::ranges::find(UI_TYPE_NAMES, type, &std::pair<UITypes, std::string_view>::first)->second;
}

/// The panel's script instance is kept while the panel is open.
void Keep(const std::shared_ptr<ScriptUIBase>& panel, bool keep) {
    if (auto* proxy = dynamic_cast<ScriptProxy*>(panel.get())) keep ? proxy->Keep() : proxy->LetGo();
}

}  // namespace

void ScriptUIManager::OnCreated() {
    SingletonBehaviour::OnCreated();
    Object().KeepAcrossScenes();
    _panelCanvas = ui::Item(&Object()).Find("panelCanvas");
    _specialCanvas = ui::Item(&Object()).Find("specialCanvas");
    CreateHierarchy();
}

void ScriptUIManager::CreateHierarchy() {
    const auto layerTemplate = ui::Item(&Object()).FindTemplate("panelLayer");
    for (const auto type : LAYER_ORDER) {
        const ui::Item layer(TemplateLoad::Instance().Load(layerTemplate, &_panelCanvas.Object()));
        layer.Object().SetName(std::string(NameOf(type)));
        layer.Stretch();
        _panelParentDic[type] = layer;
    }
}

ui::Item ScriptUIManager::LayerOf(UITypes type) const {
    if (type == UITypes::Special) return _specialCanvas;
    const auto layer = _panelParentDic.find(type);
    return layer == _panelParentDic.end() ? ui::Item() : layer->second;
}

void ScriptUIManager::Release(SceneObject* object) {
    TemplateLoad::Instance().UnLoad(object, true);
}

void ScriptUIManager::LoadPanel(const std::string& panelName, const std::string& path, ScriptRefPtr data,
                                const Action& onShowAct) {
    if (_uiDataDic.contains(panelName)) return VantoLog::error("禁止加载重复的Panel:" + panelName);
    auto* object = TemplateLoad::Instance().Loads(path, TemplateLoad::DEFAULT_STAY_MINUTES);
    if (!object) return VantoLog::error("脚本界面的模板不存在:" + path);  // the loader has said why

    const std::string typeName = UIPREFIX + panelName;
    std::shared_ptr<ScriptUIBase> panel;
    const ui::Item item(object);
    try {
        auto* domain = ScriptRuntimeManager::Appdomain.get();
        if (domain && item) panel = script::Instantiate<ScriptUIBase>(*domain, typeName);
        if (!panel) {
            Release(object);
            return VantoLog::error("没有这个脚本界面:" + typeName + (item ? "" : " (" + path + " is not a screen)"));
        }
        // From here on: the callbacks of its opening run script code, whose collector could take it otherwise.
        Keep(panel, true);
        const auto layer = LayerOf(panel->UITypes());  // asked before OnInit
        item.SetParent(layer);
        object->SetLocalPose(Vec3(0));
        panel->Name = typeName;
        panel->Init(object, std::move(data), onShowAct);
    } catch (...) {
        // Half made, it could cover the screen with no way out. The script that opened it hears of the failure.
        if (panel) Keep(panel, false);
        Release(object);
        throw;
    }
    _uiDataDic[panelName] = panel;
    _curShowUI.push_back(panel);
}

void ScriptUIManager::UnLoadPanel(const std::string& panelName, const Action& onHideAct) {
    const auto open = _uiDataDic.find(panelName);
    if (open == _uiDataDic.end()) return;
    const auto panel = open->second;
    const Ref<SceneObject> object = panel->SceneObject;
    struct Unregister {
        ScriptUIManager& manager;
        const std::string& name;
        const std::shared_ptr<ScriptUIBase>& panel;
        const Ref<SceneObject>& object;
        ~Unregister() {
            // The template pool is not told, so its record of the instance stays; `Clear` is what returns it.
            TemplateLoad::Instance().UnLoad(object.Get());
            std::erase(manager._curShowUI, panel);
            if (const auto entry = manager._uiDataDic.find(name);
                entry != manager._uiDataDic.end() && entry->second == panel) {
                manager._uiDataDic.erase(entry);
            }
            Keep(panel, false);
        }
    } unregister{*this, panelName, panel, object};
    panel->Hide(onHideAct);
}

void ScriptUIManager::Clear() {
    const auto open = _uiDataDic;  // a panel's OnHide may open or close others
    for (const auto& [name, panel] : open) {
        if (!_uiDataDic.contains(name)) continue;
        console::Guard("OnHide", [&] {
            panel->OnHide();
            panel->UnActive();
        });
        TemplateLoad::Instance().UnLoad(panel->SceneObject.Get(), true);
        std::erase(_curShowUI, panel);
        _uiDataDic.erase(name);
        Keep(panel, false);
    }
}

void ScriptUIManager::OnUpdate() {
    const auto panels = _curShowUI;  // a panel's OnUpdate may open or close others
    for (const auto& panel : panels) {
        if (std::ranges::find(_curShowUI, panel) == _curShowUI.end()) continue;
        console::Guard("OnUpdate", [&] { panel->OnUpdate(); });
    }
}

}  // namespace vantoro
