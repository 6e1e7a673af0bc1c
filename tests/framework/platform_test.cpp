/*
 * Checks the client's side of the Android bridge: keyboard height, permissions, push setup and the
 * clipboard. Each test prepares the answers of a simulated Activity, calls a helper, and then
 * looks at the dialog, the log or the recorded method names.
 */
#include "engine/device/activity.h"
#include "engine/device/device.h"
#include "engine/ui/screen.h"
#include "framework/platform/android_plugin.h"
#include "framework/platform/device_helpers.h"
#include "support/client_test.h"

namespace vantoro {
namespace {

class PlatformTest : public ClientTest {
protected:
    PlatformTest() {
        // Collects the method names in call order, so calls.back() is the latest one.
        activity.called.Add(&scope, [this](std::string_view method) { calls.emplace_back(method); });
    }

    Activity& activity = Engine::Use<Activity>();
    std::vector<std::string> calls;
    Scope scope;
};

TEST_F(PlatformTest, TheKeyboardsHeightIsScaledToDesignUnits) {
    screen::Resize({562, 1218});
    Frames();
    AndroidPlugin::Instance->AddKeyBoard();
    // 812 × 2 = 1624, two design units per pixel in this window. "tall" is not a number and leaves
    // the previous height in place.
    for (const auto* report : {"812", "tall"}) {
        activity.ReportKeyboardHeight(report);
        EXPECT_EQ(Root().KeyBoardHeight, 1624) << report;
    }
}

TEST_F(PlatformTest, TheMicrophoneIsAskedForOnceAndTheSettingsAreOfferedOnce) {
    PermissionHelper::CheckAndRequestMic();
    PermissionHelper::CheckAndRequestPush();
    activity.SetAnswer("getMicStatus", "0");
    activity.SetPermissionAnswer(false);
    // The refusal is logged without a dialog; only a later check offers the settings, and it does
    // so once for each permission.
    PermissionHelper::CheckAndRequestMic();
    EXPECT_TRUE(log.Has("HasUserAuthorizedPermission=False"));
    EXPECT_EQ(Dialog(), "");

    activity.SetAnswer("getPushStatus", "0");
    for (const auto& [check, title] : {std::pair{&PermissionHelper::CheckAndRequestMic, "去打开麦克风权限"},
                                       {&PermissionHelper::CheckAndRequestPush, "去打开推送权限"}}) {
        check();
        EXPECT_EQ(Dialog(), title);
        Answer("确定");
        EXPECT_EQ(calls.back(), "goToSetting");
        check();
        EXPECT_EQ(Dialog(), "");
    }
}

TEST_F(PlatformTest, PushIsSetUpOnceAMissingAnswerIsEmptyAndTheClipboardStaysOutOfTheLog) {
    Root().InitSDK();
    Root().InitSDK();
    EXPECT_THAT(calls, ElementsAre("InitJpush"));
    activity.SetAnswer("getOaid", std::nullopt);
    EXPECT_EQ(AndroidPlugin::Instance->GetOaid(), "");

    device::SetClipboardText("my password");
    EXPECT_EQ(ClipboardHelper::GetClipboardText(), "my password");
    // The label must be logged while the text itself must not.
    EXPECT_TRUE(log.Has("请求粘贴板的文字="));
    EXPECT_FALSE(log.Has("my password"));
}

}  // namespace
}  // namespace vantoro
