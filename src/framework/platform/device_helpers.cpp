#include "framework/platform/device_helpers.h"

#include "engine/device/activity.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/platform/android_plugin.h"
#include "framework/ui/ui_toast.h"

namespace vantoro {
namespace {

struct Offers : Singleton<Offers> {
    bool IsNeedShowPushDialog = true;
    bool IsNeedShowMicDialog = true;
};

void OfferSettingsOnce(bool& isNeeded, const char* title) {
    if (!std::exchange(isNeeded, false)) return;
    Vantoro::Init().UIToast->ShowConfirmPanel(
        {.title = title, .action = {Owner::Forever(), PermissionHelper::Jump2Setting}, .isTips = false});
}

}  // namespace

std::string PermissionHelper::CheckPush() {
    return AndroidPlugin::Instance->getPushPermissionStatus();
}

void PermissionHelper::CheckAndRequestPush() {
    if (CheckPush() == "1") return VantoLog::Debug("推送权限 = 开");
    VantoLog::Debug("推送权限 = 关");
    OfferSettingsOnce(Offers::Instance().IsNeedShowPushDialog, "去打开推送权限");
}

std::string PermissionHelper::CheckMic() {
    VantoLog::Debug("请求麦克风状态");
    auto status = AndroidPlugin::Instance->getMicPermissionStatus();
    VantoLog::Debug("请求麦克风状态=" + status);
    return status;
}

void PermissionHelper::CheckAndRequestMic() {
    const auto status = CheckMic();
    if (status == "1") {
        VantoLog::Debug("麦克风权限 = 开");
    } else if (status == "0") {
        VantoLog::Debug("麦克风权限 = 关,请求麦克风权限");
        RequestMicPermission();
    } else {
        VantoLog::Debug("麦克风权限 = 关,之前拒绝了");
        OfferSettingsOnce(Offers::Instance().IsNeedShowMicDialog, "去打开麦克风权限");
    }
}

void PermissionHelper::RequestMicPermission() {
    auto& activity = Engine::Use<Activity>();
    activity.RequestPermission(Activity::MICROPHONE_PERMISSION);
    AndroidPlugin::Instance->setAreadyRequestMic();
    const bool granted = activity.HasPermission(Activity::MICROPHONE_PERMISSION);
    VantoLog::Debug(std::string("HasUserAuthorizedPermission=") + (granted ? "True" : "False"));
}

void PermissionHelper::Jump2Setting() {
    AndroidPlugin::Instance->JumpSetting();
}

std::string ClipboardHelper::GetClipboardText() {
    VantoLog::Debug("请求粘贴板的文字");
    auto text = AndroidPlugin::Instance->GetClipboardText();
    VantoLog::Debug("请求粘贴板的文字=");  // without the text: it can be anything, and logs are uploaded
    return text;
}

void VibratorHelper::vibrator() {
    AndroidPlugin::Instance->vibrator();
}

}  // namespace vantoro
