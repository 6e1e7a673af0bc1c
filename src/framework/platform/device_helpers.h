#pragma once

#include <string>

// What screens ask of the device. Main thread.
namespace vantoro {

/// Where a permission is missing, it offers the system's settings page, once in a run for each.
class PermissionHelper {
public:
    /// "1" when granted.
    static std::string CheckPush();
    static void CheckAndRequestPush();
    /// "1" granted, "0" never asked for, anything else refused.
    static std::string CheckMic();
    static void CheckAndRequestMic();
    /// The user's answer is not waited for.
    static void RequestMicPermission();
    static void Jump2Setting();
};

class ClipboardHelper {
public:
    static std::string GetClipboardText();
};

class VibratorHelper {
public:
    static void vibrator();
};

}  // namespace vantoro
