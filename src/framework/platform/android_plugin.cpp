#include "framework/platform/android_plugin.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/text.h"
#include "engine/device/activity.h"
#include "engine/ui/screen.h"
#include "framework/core/app_const.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/vantoro.h"

namespace vantoro {

void AndroidPlugin::OnCreated() {
    // The first scene comes back at every restart, and brings another.
    if (Instance) Instance->Object().Destroy();
    SingletonBehaviour::OnCreated();
    Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
    Engine::Use<Activity>().keyboardHeightReported.Add(this, &AndroidPlugin::SetKeyBoardHeight);
}

std::string AndroidPlugin::Call(std::string_view method) {
    return Engine::Use<Activity>().Call(method).value_or("");
}

float AndroidPlugin::GetKeyBoardHeight() const {
    return Vantoro::Init().KeyBoardHeight;
}

void AndroidPlugin::SetKeyBoardHeight(const std::string& height) {
    auto& root = Vantoro::Init();
    const auto pixels = text::ToNumber<float>(height);
    if (!root.IsReady() || !pixels) return;
    root.KeyBoardHeight = *pixels * (AppConst::designScreenResolution.y / screen::Size().y);
    console::Log(fmt::format("键盘高度更新：{}", root.KeyBoardHeight));
    root.Event->FireNow(KeyBoardEvent{.KeyBoardHeight = root.KeyBoardHeight});
    console::Log(fmt::format("---SetKeyBoardHeight---{}", root.KeyBoardHeight));
}

}  // namespace vantoro
