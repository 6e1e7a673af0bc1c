#pragma once

#include <string>
#include <vector>

#include "framework/resources/json_record.h"

namespace vantoro {

/// The body of the client-status report.
struct ClientStatus {
    /// With every member, in this order.
    std::string ToJson() const;

    /// The distribution channel.
    std::string platformname;
    std::string imei;
    std::string oaid;
    std::string androidid;
    std::string mac;
    std::string versionname;
    std::string buildid;
    /// "1" for the first activation, "2" for a registration.
    std::string nowtype;
    std::string ipstr;
    std::string uid;
};

/// The object storage's word on whether this build may start.
struct LaunchConfig {
    /// A server for the builds from `targetBuildCode` on.
    struct VersionLaunchConfig {
        int targetBuildCode = 0;
        std::string addr;
        int port = 0;
    };

    /// An older build must be updated first.
    int forceUpdateBuildCode = 0;
    std::string downloadURL;
    std::string downloadMsg;
    std::vector<VersionLaunchConfig> host;
};

/// The object storage's list of the builds that a store is reviewing. A build under review offers the password
/// sign-in, for the reviewers' account.
struct ReviewConfig {
    struct Reviewing {
        int versionCode = 0;
        /// The distribution channels that review this build, as one text.
        std::string channel;
    };

    std::vector<Reviewing> reviewings;
};

/// Rows keyed by a text id. The tables that the client reads are those of tables.h.
namespace config {

struct BaseConfigModel {
    std::string assetId;
    std::string assetName;
    std::string path;
};

struct CharacterModelConfig : BaseConfigModel {
    int gender = 0;
    std::string precision;
    std::string themeColor;
    std::string bgColor;
};

struct EntityConfig : BaseConfigModel {
    std::vector<std::string> protoCom;
};

struct TextConfig {
    std::string assetId;
    std::string title;
    std::string content;
};

}  // namespace config
}  // namespace vantoro
