/*
 * Publishes the server's URL as `web_api_url` and logs the JSON posted to /qd/report, dumped again
 * so that it fits one line.
 */
#include "sandbox/log.h"
#include "sandbox/web/parties.h"

namespace vantoro::sandbox {

void ServeStatusReports(HttpsServer& server, ClientSettings& settings) {
    settings.Set("web_api_url", server.Url());
    server.Handle("POST", "/qd/report", [](const WebRequest& request) {
        Log("status report: {}", nlohmann::ordered_json::parse(request.body).dump());
        return WebReply{.body = R"({"code":200})"};
    });
}

}  // namespace vantoro::sandbox
