/*
 * Wires up a panel of developer tools for switching the network environment, viewing and uploading
 * logs, asking for permissions and sending ids. OnShow binds the buttons in two ways: the version
 * and network buttons get listeners that OnHide clears by name, while the rest go through
 * AutoClear with a shared event group. The network buttons all end in ChangeNetWork, which asks
 * for confirmation before it switches and restarts. Update is independent of them and shows the
 * frame rate.
 */
#include "ops/devtools/debug_panel.h"

#include <charconv>

#include "engine/core/time.h"
#include "engine/ui/input_field.h"
#include "framework/core/vantoro.h"
#include "framework/platform/android_plugin.h"
#include "framework/platform/device_helpers.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "ops/devtools/log_viewer.h"
#include "ops/diagnostics/local_log_mgr.h"
#include "session/account/account_manager.h"

namespace vantoro {
namespace {

// Names an environment for the version line. The switch has no default, so a compiler that warns
// about missing enumerators can point out a new one; a value without a case gives an empty name.
std::string_view EnvironmentName(NetType type) {
    switch (type) {
        case NetType::RELEASE:
            return "线上";
        case NetType::BETA:
            return "内网";
        case NetType::TEST:
            return "测试";
        case NetType::DEV:
            return "调试";
    }
    return "";
}

/// A whole number and nothing else.
std::optional<int> ParsePort(std::string_view text) {
    int port = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops at the first character that does not fit: "80a" gives 80 with the pointer
    // at the "a", and the comparison with the end turns it down. A number too large for an int is
    // reported through the error code.
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return std::nullopt;
    return port;
}

}  // namespace

void DebugPanel::OnShow() {
    // These lookups come first because ShowVersion, the toggle and Update use the stored items.
    _versionText = Bind<ui::Text>("versionText");
    _tvFpsInfo = Bind<ui::Text>("tvFpsInfo");
    _panel = Bind("panel");
    ShowVersion();
    Bind<ui::Button>("versionBtn").OnClick(this, [this] { _panel.SetActive(!_panel.IsActive()); });
    const std::pair<const char*, NetType> environments[] = {{"releaseNetBtn", NetType::RELEASE},
                                                            {"betaNetBtn", NetType::BETA},
                                                            {"testNetBtn", NetType::TEST},
                                                            {"debugNetBtn", NetType::DEV}};
    for (const auto& [button, type] : environments) {
        // The type is captured by value, as the loop and its array are gone by the time of a
        // click. The empty host and port 0 mean that this button brings no address of its own.
        Bind<ui::Button>(button).OnClick(this, [this, type] { ChangeNetWork(type, "", 0); });
    }
    // Set at each OnShow, so an address typed earlier gives way to the defaults.
    Bind<ui::InputField>("IPInputField").SetText(AppConst::DEV_HOST());
    Bind<ui::InputField>("ProtInputField").SetText(std::to_string(AppConst::DEV_TEST_PORT));
    Bind<ui::Button>("DirectBtn").OnClick(this, &DebugPanel::Connect);

    AutoClear(Bind<ui::Button>("logBtn").Clicked(), _eventGroup).Add(this, [] {
        LogViewer::SetOn(!LogViewer::IsOn());
    });
    AutoClear(Bind<ui::Button>("PermissionBtn").Clicked(), _eventGroup).Add(this, [] {
        PermissionHelper::CheckAndRequestMic();
        PermissionHelper::CheckAndRequestPush();
    });
    AutoClear(Bind<ui::Button>("ClipboardBtn").Clicked(), _eventGroup).Add(this, [] {
        Vantoro::Init().UIToast->Toast(ClipboardHelper::GetClipboardText());
    });
    AutoClear(Bind<ui::Button>("UploadLogBtn").Clicked(), _eventGroup).Add(this, [] {
        Vantoro::Init().localLogMgr->SendLogInfoForServer(true, LogFileType::Error);
    });
    AutoClear(Bind<ui::Button>("tuneMoveBtn").Clicked(), _eventGroup).Add(this, [] {
        Vantoro::Init().UIRoot->Show<class GameBackgroundPanel>();
    });
    AutoClear(Bind<ui::Button>("tuneEffectBtn").Clicked(), _eventGroup).Add(this, [] {
        Vantoro::Init().UIRoot->Show<class ChangeEffectPanel>();
    });
    // Stored so that SendPushId sends the same id that the button shows.
    _pushId = AndroidPlugin::Instance->getJpushId();
    const auto jpush = Bind<ui::Button>("JpushBtn");
    jpush.SetText("极光PushId=" + _pushId);
    AutoClear(jpush.Clicked(), _eventGroup).Add(this, &DebugPanel::SendPushId);
    const auto uid = Bind<ui::Button>("UidBtn");
    // Without an account the button keeps its text and gets no listener. The account is looked up
    // again at the tap, so SendUid has a check of its own.
    if (const auto* account = Vantoro::Init().Account) {
        uid.SetText("Uid=" + account->Uid());
        AutoClear(uid.Clicked(), _eventGroup).Add(this, &DebugPanel::SendUid);
    }
    AutoClear(Bind<ui::Button>("close").Clicked(), _eventGroup).Add(this, &DebugPanel::Close);
}

void DebugPanel::OnHide() {
    UIBase::OnHide();
    // These listeners are outside the event group. Left in place, they would still be there when
    // the next OnShow binds the same buttons again. A button that OnShow binds without AutoClear
    // needs its name in this list.
    for (const auto* button : {"versionBtn", "releaseNetBtn", "betaNetBtn", "testNetBtn", "debugNetBtn", "DirectBtn"}) {
        Bind<ui::Button>(button).Clicked().Clear();
    }
}

void DebugPanel::ShowVersion() {
    _versionText.SetText(fmt::format("V{} Build_{} {}", AppConst::VERSION_NAME, AppConst::BUILD_CODE,
                                     EnvironmentName(AppConst::CurrentNetType)));
}

void DebugPanel::Connect() {
    // The port first: one that is not a whole number changes nothing, the label included.
    const auto port = ParsePort(Bind<ui::InputField>("ProtInputField").GetText());
    if (!port) return;
    _versionText.SetText(fmt::format("V{} Build_{}调试", AppConst::VERSION_NAME, AppConst::BUILD_CODE));
    ChangeNetWork(NetType::DEV, Bind<ui::InputField>("IPInputField").GetText(), *port);
}

void DebugPanel::ChangeNetWork(NetType netType, std::string ip, int prot) {
    auto& root = Vantoro::Init();
    // Nothing is switched until the user confirms. The callback holds its own copies of the
    // values, because this call has returned by then, and it does not capture the panel.
    root.UIToast->ShowConfirmPanel({.title = "确定切换网络并重启么？",
                                    .action = {&root,
                                               [netType, ip = std::move(ip), prot] {
                                                   // An empty host is passed on as no value, while the
                                                   // port goes through as it is. The switch has to come
                                                   // before the restart, which would otherwise begin
                                                   // with the old environment still set.
                                                   AppConst::ChangeNetType(
                                                       netType, ip.empty() ? std::nullopt : std::optional(ip), prot);
                                                   Vantoro::Init().Restart();
                                               }},
                                    .isTips = false});
}

// Looks the account up at each call, so a message sent without one still goes out, with an empty
// name.
std::string DebugPanel::Nickname() {
    const auto* account = Vantoro::Init().Account;
    return account ? account->AccountInfo.nickname() : "";
}

void DebugPanel::SendPushId() {
    Vantoro::Init().SendFeiShu(Nickname() + " 设备的PushId = " + _pushId);
}

void DebugPanel::SendUid() {
    const auto* account = Vantoro::Init().Account;
    Vantoro::Init().SendFeiShu(Nickname() + " 的uid = " + (account ? account->Uid() : ""));
}

void DebugPanel::Update() {
    ++count;
    deltaTime += Time::Delta();
    if (deltaTime < showTime) return;
    // Divides by the time that really passed, not by showTime, since the last frame usually
    // overshoots: 33 frames in 0.55 seconds give 60fps. Both sums then start again from zero, so
    // each reading covers its own span only.
    _tvFpsInfo.SetText(fmt::format("{:.0f}fps", static_cast<float>(count) / deltaTime));
    count = 0;
    deltaTime = 0;
}

}  // namespace vantoro
