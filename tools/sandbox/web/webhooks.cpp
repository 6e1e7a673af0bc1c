/*
 * Publishes the server's URL and a token for each of three chat channels, and logs the text
 * messages posted to them. The token is part of the handler's path, so a sender must know it to
 * reach the channel.
 */
#include "sandbox/log.h"
#include "sandbox/web/parties.h"

namespace vantoro::sandbox {

void ServeWebhooks(HttpsServer& server, ClientSettings& settings) {
    settings.Set("webhook_url", server.Url());
    for (const std::string channel : {"dev", "report", "feedback"}) {
        const auto token = settings.SetSecret("webhook_" + channel + "_token", "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
        // The channel is captured by value because the loop variable is gone when requests arrive.
        server.Handle("POST", "/open-apis/bot/v2/hook/" + token, [channel](const WebRequest& request) -> WebReply {
            const auto message = nlohmann::json::parse(request.body);
            if (message.at("msg_type") != "text") return {400};
            Log("chat #{}: {}", channel, message.at("content").at("text").get<std::string>());
            return {.body = R"({"code":0})"};
        });
    }
}

}  // namespace vantoro::sandbox
