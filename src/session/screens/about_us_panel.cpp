/*
 * Fills the page once as it opens and ties its three button listeners to `_eventGroup`, so that
 * clearing the group removes them. The push line is hidden while the root object has no id.
 */
#include "session/screens/about_us_panel.h"

#include <fmt/format.h>

#include "framework/core/app_const.h"
#include "framework/core/vantoro.h"

namespace vantoro {

void AboutUsPanel::OnShow() {
    auto& root = Vantoro::Init();
    AutoClear(Bind<ui::Button>("privacy").Clicked(), _eventGroup).Add(&root, &Vantoro::OpenPrivacy);
    AutoClear(Bind<ui::Button>("agreement").Clicked(), _eventGroup).Add(&root, &Vantoro::OpenAgreement);
    AutoClear(Bind<ui::Button>("returnBtn").Clicked(), _eventGroup).Add(this, &AboutUsPanel::Close);
    Bind<ui::Text>("versionName").SetText(fmt::format("版本 {}({})", AppConst::VERSION_NAME, AppConst::BUILD_CODE));
    const auto pushId = root.GetPushId();
    const auto pushLine = Bind<ui::Text>("pushId");
    pushLine.SetActive(!pushId.empty());
    if (!pushId.empty()) pushLine.SetText("推送ID " + pushId);
}

}  // namespace vantoro
