#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/signal.h"

namespace vantoro {

/// What stands in on a desktop for the phone app's native activity, whose methods are called by name. The clipboard
/// is real, the identifiers are made up from `device::Id`, and what a desktop lacks does nothing. Main thread.
///
///     const auto channel = Engine::Use<Activity>().Call("getChannel").value_or("");
class Activity final : public Service {
public:
    static constexpr std::string_view MICROPHONE_PERMISSION = "android.permission.RECORD_AUDIO";

    Activity();

    /// Nothing from a method that has no result. Throws `std::invalid_argument` for a method that does not exist.
    std::optional<std::string> Call(std::string_view method);
    /// For tests: what the method answers from now on.
    void SetAnswer(std::string_view method, std::optional<std::string> answer);

    /// There is no prompt: the permission is granted at once, unless `SetPermissionAnswer` says otherwise.
    void RequestPermission(std::string_view name);
    /// The microphone's is held exactly while "getMicStatus" answers "1", as it does at first.
    bool HasPermission(std::string_view name) const;
    /// For tests: how the user answers later requests.
    void SetPermissionAnswer(bool granted) { _grantsPermissions = granted; }

    /// The soft keyboard's height has changed. Passed on only between "AddKeyBoardListener" and
    /// "RemoveKeyBoardListener".
    void ReportKeyboardHeight(std::string pixels);

    Signal<std::string_view> called;
    Signal<std::string_view> permissionRequested;
    Signal<const std::string&> keyboardHeightReported;

private:
    using Method = std::function<std::optional<std::string>()>;

    void AddMethod(std::string_view name, std::function<void()> effect);
    void AddIdentifiers();
    Method& Find(std::string_view name);
    std::optional<std::string> MicrophoneStatus() const;

    std::map<std::string, Method, std::less<>> _methods;
    std::set<std::string, std::less<>> _permissions;
    bool _grantsPermissions = true;
    bool _listensToKeyboard = false;
};

}  // namespace vantoro
