/*
 * Derives configuration URLs from Settings and changes the connection target and free-move flag,
 * which are static and so shared by the whole process.
 */
#include "framework/core/app_const.h"

#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/settings.h"
#include "framework/core/vantoro.h"

namespace vantoro {

std::string_view ToString(NetType type) {
    constexpr std::string_view NAMES[] = {"RELEASE", "BETA", "TEST", "DEV"};
    // The enumerator's value is the index, so the names must keep the enum's order.
    return NAMES[static_cast<int>(type)];
}

std::string_view ToString(BuildType type) {
    return type == BuildType::RELEASE ? "RELEASE" : "DEBUG";
}

const std::string& AppConst::DEV_HOST() {
    return Settings::Instance().devHost;
}

std::string AppConst::LaunchConfigUrl() {
    return Settings::Instance().storageUrl + "/conf/LaunchConfig.json";
}

std::string AppConst::ReviewConfigUrl() {
    return Settings::Instance().storageUrl + "/conf/ReviewConfig.json";
}

void AppConst::ChangeNetAddr(std::string addr, int port) {
    SocketAddress = std::move(addr);
    SocketPort = port;
}

void AppConst::ChangeNetType(NetType, std::optional<std::string> ip, int port) {
    CurrentNetType = NetType::DEV;
    // The port counts only together with an address: no address and port 8000 still gives DEV_HOST
    // at 24593.
    ChangeNetAddr(ip.value_or(DEV_HOST()), ip ? port : DEV_TEST_PORT);
    VantoLog::Debug(ToString(CurrentNetType));
}

void AppConst::SetIsOpenFree(bool open) {
    // Setting the same value again fires nothing. The new value is stored before the event is
    // fired.
    if (std::exchange(isOpenFree, open) != open) Vantoro::Init().Event->Fire(FreeMoveEVent{.IsOpenFreeMove = open});
}

}  // namespace vantoro
