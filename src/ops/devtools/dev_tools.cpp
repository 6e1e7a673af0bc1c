#include "ops/devtools/dev_tools.h"

#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_root.h"
#include "ops/devtools/debug_panel.h"
#include "ops/devtools/debugger.h"
#include "ops/devtools/log_viewer.h"

namespace vantoro::devtools {
namespace {

bool enabled = false;

void OpenPanel() {
    auto& ui = *Vantoro::Init().UIRoot;
    if (!ui.GetTargetPanelIsOpen<DebugPanel>()) ui.Show<DebugPanel>();
}

}  // namespace

void RegisterBehaviours() {
    vantoro::RegisterBehaviours<DebugPanel, Debugger, DebuggerLogList, LogViewer>();
}

void Enable(bool on) {
    enabled = on;
}

bool IsEnabled() {
    return enabled;
}

void Install() {
    LogViewer::Collect();
    auto* console = TemplateLoad::Instance().Load("ui/dev/Debugger.qml");
    console->KeepAcrossScenes();
    ui::Item(console).Find<ui::Button>("devEntry").OnClick(console, OpenPanel);
}

}  // namespace vantoro::devtools
