/*
 * Registers the handler that takes punishments as JSON. A request passes three gates in turn: the
 * sender's token, the sender's privilege and the existence of the punished user, with 403, 403 and
 * 404 as the refusals. One that passes is written to the log, and no user record changes here.
 */
#include "sandbox/log.h"
#include "sandbox/web/parties.h"

namespace vantoro::sandbox {

void ServeModeration(HttpsServer& server, Users& users) {
    server.Handle("POST", "/ban/addBySC", [&users](const WebRequest& request) -> WebReply {
        // Malformed JSON throws here, and a missing field throws from `at`, so the handler itself
        // builds no reply for either.
        const auto ban = nlohmann::ordered_json::parse(request.body);
        const User* moderator = users.Find(ban.at("superClientUid").get<std::string>());
        // The token proves who sends it; the privilege, that this user may punish.
        if (!moderator || moderator->account.token.empty() ||
            ban.at("superClientToken").get<std::string>() != moderator->account.token) {
            return {.status = 403, .body = R"({"code":403,"msg":"身份校验失败"})"};
        }
        if (!moderator->privileged) return {.status = 403, .body = R"({"code":403,"msg":"没有处罚权限"})"};
        if (!users.Find(ban.at("uid").get<std::string>())) return {.status = 404, .body = R"({"code":404})"};
        Log("{} punishes {}: type {}, {} days, {} ({})", moderator->Uid(), ban.at("uid").get<std::string>(),
            ban.at("banType").get<int>(), ban.at("dayCount").get<int>(), ban.at("reason").get<std::string>(),
            ban.at("remark").get<std::string>());
        return {.body = R"({"code":200})"};
    });
}

}  // namespace vantoro::sandbox
