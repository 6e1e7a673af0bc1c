/*
 * Fills the panel from the launch configuration, which the opener must supply, and opens its
 * download address on each tap.
 */
#include "session/screens/update_version_panel.h"

#include "engine/device/device.h"
#include "framework/resources/config_records.h"

namespace vantoro {

void UpdateVersionPanel::OnInit() {
    _text = Bind<ui::Text>("text");
    _downloadBtn = Bind<ui::Button>("downloadBtn");
    const auto config = Data<LaunchConfig>("LaunchConfig");
    _text.SetText(config.downloadMsg);
    // The address is copied into the handler, since `config` ends with `OnInit`.
    AutoClear(_downloadBtn.Clicked(), _eventGroup).Add(this, [url = config.downloadURL] { device::OpenUrl(url); });
}

void UpdateVersionPanel::OnHide() {
    UIBase::OnHide();
    _downloadBtn.Clicked().Clear();
}

}  // namespace vantoro
