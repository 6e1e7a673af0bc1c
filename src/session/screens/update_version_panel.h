#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

/// Tells the user that this build may no longer start, and opens the download page as often as asked. It cannot be
/// closed. Data: "LaunchConfig", the parsed `LaunchConfig`.
class UpdateVersionPanel final : public UIBase {
    void OnInit() override;
    void OnHide() override;

    ui::Text _text;
    ui::Button _downloadBtn;
};

}  // namespace vantoro
