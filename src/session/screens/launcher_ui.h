#pragma once

#include "framework/core/release_handle.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

struct LoadingTextEvent;

/// The launcher screen: the latest line of progress of the launch and the sign-in, over the first scene.
class LauncherUI final : public UIBase {
    void OnShow() override;
    void OnHide() override;
    void OnLoadingText(const LoadingTextEvent& e);

    ui::Text _loadingText;
    UnSubscribe _unSubscribe;
};

}  // namespace vantoro
