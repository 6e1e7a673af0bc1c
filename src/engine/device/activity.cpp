#include "engine/device/activity.h"

#include <fmt/format.h>

#include "engine/device/device.h"

namespace vantoro {
namespace {

constexpr char MICROPHONE_STATUS[] = "getMicStatus";
constexpr char NEVER_ASKED[] = "0";
constexpr char GRANTED[] = "1";
constexpr char REFUSED[] = "2";

auto Answering(std::optional<std::string> answer) {
    return [answer = std::move(answer)] { return answer; };
}

/// The pattern with the next of the digits in place of each 'x'.
std::string WithDigits(std::string pattern, std::string_view digits) {
    auto next = digits.begin();
    for (char& place : pattern) {
        if (place == 'x') place = *next++;
    }
    return pattern;
}

}  // namespace

Activity::Activity() {
    for (const auto* name : {"ShowKeyBoard", "goToSetting", "InitJpush", "vibrator", "getClientStatus"}) {
        AddMethod(name, [] {});
    }
    AddMethod("AddKeyBoardListener", [this] { _listensToKeyboard = true; });
    AddMethod("RemoveKeyBoardListener", [this] { _listensToKeyboard = false; });
    AddMethod("setAreadyRequestMic", [this] {
        if (MicrophoneStatus() == NEVER_ASKED) SetAnswer(MICROPHONE_STATUS, REFUSED);
    });
    _methods[MICROPHONE_STATUS] = Answering(GRANTED);
    _methods["getPushStatus"] = Answering(GRANTED);
    _methods["getChannel"] = Answering("desktop");
    _methods["getClipboardText"] = device::ClipboardText;
    AddIdentifiers();
}

void Activity::AddMethod(std::string_view name, std::function<void()> effect) {
    _methods.emplace(name, [effect = std::move(effect)] {
        effect();
        return std::nullopt;
    });
}

void Activity::AddIdentifiers() {
    const auto& id = device::Id();
    _methods["getJpushId"] = Answering(id.substr(0, 19));
    _methods["getAndroidId"] = Answering(id.substr(16));
    _methods["getOaid"] = Answering(WithDigits("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", id));
    // The prefixes "02" and "00" are given to no maker, so these are no real device's.
    _methods["getMac"] = Answering(WithDigits("02:xx:xx:xx:xx:xx", id));
    _methods["getIMEI"] = Answering(fmt::format("{:015}", std::stoull(id.substr(0, 10), nullptr, 16)));
}

std::optional<std::string> Activity::Call(std::string_view method) {
    auto answer = Find(method)();
    called(method);
    return answer;
}

void Activity::SetAnswer(std::string_view method, std::optional<std::string> answer) {
    Find(method) = Answering(std::move(answer));
}

void Activity::RequestPermission(std::string_view name) {
    if (_grantsPermissions) {
        _permissions.emplace(name);
        if (name == MICROPHONE_PERMISSION) SetAnswer(MICROPHONE_STATUS, GRANTED);
    }
    permissionRequested(name);
}

bool Activity::HasPermission(std::string_view name) const {
    return name == MICROPHONE_PERMISSION ? MicrophoneStatus() == GRANTED : _permissions.contains(name);
}

void Activity::ReportKeyboardHeight(std::string pixels) {
    if (_listensToKeyboard) keyboardHeightReported(pixels);
}

Activity::Method& Activity::Find(std::string_view name) {
    const auto found = _methods.find(name);
    if (found == _methods.end()) throw std::invalid_argument(fmt::format("the activity has no method {}", name));
    return found->second;
}

std::optional<std::string> Activity::MicrophoneStatus() const {
    return _methods.at(MICROPHONE_STATUS)();
}

}  // namespace vantoro
