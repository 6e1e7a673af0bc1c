/*
 * Takes applications as JSON, refuses with 400 those without a non-empty text `uid`, and logs the
 * others.
 */
#include "sandbox/log.h"
#include "sandbox/web/parties.h"

namespace vantoro::sandbox {

void ServeStarApplications(HttpsServer& server) {
    server.Handle("POST", "/star/want", [](const WebRequest& request) -> WebReply {
        // Exceptions are off, so malformed input becomes a discarded value, which fails
        // `is_object` below.
        const auto application = nlohmann::ordered_json::parse(request.body, nullptr, false);
        // A field that is missing or not a string reads as empty, so only `uid` is required.
        const auto text = [&](const char* key) -> std::string {
            const auto value = application.find(key);
            return value != application.end() && value->is_string() ? value->get<std::string>() : "";
        };
        if (!application.is_object() || text("uid").empty()) {
            return {.status = 400, .body = R"({"code":400,"msg":"申请不完整"})"};
        }
        Log("{} ({}) applies to be a star: {} / {}", text("uid"), text("nickname"), text("introduction"),
            text("share_content"));
        return {.body = R"({"code":200})"};
    });
}

}  // namespace vantoro::sandbox
