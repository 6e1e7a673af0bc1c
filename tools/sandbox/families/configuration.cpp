#include <stdexcept>

#include <google/protobuf/util/json_util.h>

#include "sandbox/families/presence.h"

namespace vantoro::sandbox {

/// The file world/dynamic_config.json, in the JSON form of the push.
extern const char DYNAMIC_CONFIG_JSON[];

const msg::MsgDynamicConfigPush& DynamicConfig() {
    static const msg::MsgDynamicConfigPush config = [] {
        msg::MsgDynamicConfigPush parsed;
        const auto status = google::protobuf::util::JsonStringToMessage(DYNAMIC_CONFIG_JSON, &parsed);
        if (!status.ok()) throw std::runtime_error("the dynamic configuration is broken: " + status.ToString());
        return parsed;
    }();
    return config;
}

void ServeConfiguration(GameServer& server) {
    DynamicConfig();  // a broken file stops the sandbox as it starts
    // An empty push would hold nothing but defaults, which the client drops as broken.
    if (DynamicConfig().ByteSizeLong() == 0) return;
    server.OnOnline([](User& user) { user.Send(DynamicConfig()); });
}

}  // namespace vantoro::sandbox
