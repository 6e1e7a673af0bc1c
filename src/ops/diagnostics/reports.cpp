#include "ops/diagnostics/reports.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/console.h"
#include "engine/core/text.h"
#include "engine/io/http.h"
#include "framework/core/app_const.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/settings.h"
#include "framework/core/vantoro.h"
#include "framework/platform/android_plugin.h"
#include "framework/resources/config_records.h"

namespace vantoro::reports {
namespace {

ClientStatus DescribeClient(int type) {
    auto& root = Vantoro::Init();
    auto& native = *AndroidPlugin::Instance;
    const auto user = root.GetSignedInUser();
    return {.platformname = root.GetChannelName(),
            .imei = native.GetIMEI(),
            .oaid = native.GetOaid(),
            .androidid = native.GetAndroidId(),
            .mac = native.GetMac(),
            .versionname = AppConst::VERSION_NAME,
            .buildid = std::to_string(AppConst::BUILD_CODE),
            .nowtype = std::to_string(type),
            .uid = user ? user->uid : ""};
}

}  // namespace

std::string WebhookUrl(const std::string& token) {
    return Settings::Instance().webhookUrl + "/open-apis/bot/v2/hook/" + token;
}

Routine FeiShuNoti(std::string botString, std::string msg) {
    const nlohmann::ordered_json message{{"msg_type", "text"},
                                         {"content", {{"text", text::Replace(msg, "\\n", "\n")}}}};
    const auto body = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const auto reply = co_await http::Post(botString, body, {.headers = {{"Content-Type", "application/json"}}});
    VantoLog::Debug(fmt::format("Status Code: {}", reply.status));
    reply.Ok() ? VantoLog::Debug(reply.body) : console::Error(reply.error);
}

Routine UpdateClientStatus(int type) {
    const auto body = DescribeClient(type).ToJson();
    VantoLog::Debug("上报=" + body);
    const auto reply = co_await http::Post(Settings::Instance().webApiUrl + "/qd/report", body,
                                           {.headers = {{"Content-Type", "application/json;charset=utf-8"}}});
    VantoLog::error(fmt::format("上报Code：{}", reply.status));
    reply.Ok() ? VantoLog::Debug("上报成功：" + reply.body) : VantoLog::error("上报失败：" + reply.error);
}

}  // namespace vantoro::reports
