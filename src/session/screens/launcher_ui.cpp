/*
 * Shows the text of each `LoadingTextEvent` while the screen is open, replacing the line before
 * it. The subscription lasts from `OnShow` to `OnHide`.
 */
#include "session/screens/launcher_ui.h"

#include "framework/core/events/event_component.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "session/launch/scene_state_base.h"

namespace vantoro {

void LauncherUI::OnShow() {
    VantoLog::Debug("LoadingUI init");
    _loadingText = Bind<ui::Text>("loadingText");
    // Subscribed after the text is bound, because the handler writes to it.
    _unSubscribe = Vantoro::Init().Event->Subscribe<LoadingTextEvent>(this, &LauncherUI::OnLoadingText);
}

void LauncherUI::OnLoadingText(const LoadingTextEvent& e) {
    _loadingText.SetText(e.msg);
}

void LauncherUI::OnHide() {
    UIBase::OnHide();
    // Ends the subscription before the text is cleared and leaves an empty handle behind.
    std::exchange(_unSubscribe, {})();
    _loadingText.SetText("");
}

}  // namespace vantoro
