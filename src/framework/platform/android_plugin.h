#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace vantoro {

/// The one place that calls the app's native activity. The first scene carries it, and it outlives that scene.
/// A text that the activity does not give is empty. Main thread.
class AndroidPlugin final : public SingletonBehaviour<AndroidPlugin> {
public:
    /// Between these two the activity reports each change of the keyboard's height.
    void AddKeyBoard() { Call("AddKeyBoardListener"); }
    void RemoveKeyBoard() { Call("RemoveKeyBoardListener"); }
    void ShowKeyBoard() { Call("ShowKeyBoard"); }
    /// In design units.
    float GetKeyBoardHeight() const;
    /// The activity's report, in pixels.
    void SetKeyBoardHeight(const std::string& height);

    void InitJpush() { Call("InitJpush"); }
    std::string getJpushId() { return Call("getJpushId"); }
    /// "1" when notifications are allowed.
    std::string getPushPermissionStatus() { return Call("getPushStatus"); }
    /// "1" granted, "0" never asked for, anything else refused.
    std::string getMicPermissionStatus() { return Call("getMicStatus"); }
    void setAreadyRequestMic() { Call("setAreadyRequestMic"); }
    void JumpSetting() { Call("goToSetting"); }
    void vibrator() { Call("vibrator"); }

    void GetClientStatus() { Call("getClientStatus"); }
    std::string GetOaid() { return Call("getOaid"); }
    std::string GetIMEI() { return Call("getIMEI"); }
    std::string GetMac() { return Call("getMac"); }
    std::string GetAndroidId() { return Call("getAndroidId"); }
    std::string GetChanel() { return Call("getChannel"); }
    std::string GetClipboardText() { return Call("getClipboardText"); }

private:
    void OnCreated() override;
    static std::string Call(std::string_view method);
};

/// Its counterpart on iOS, which offers nothing.
class IOSPlugin final : public SingletonBehaviour<IOSPlugin> {};

}  // namespace vantoro
