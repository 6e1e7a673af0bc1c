#pragma once

#include <filesystem>
#include <string>

#include "framework/core/singleton.h"

namespace vantoro {

/// Every address, key and token of the outside world; none has a value in the source. They come from one JSON object
/// whose members are these names in snake_case, and stay as they are once the client runs.
struct Settings : Singleton<Settings> {
    /// A member that the file leaves out stays empty. Throws an `AssetError`, which never quotes a value.
    void Load(const std::filesystem::path& file);

    /// The development game server.
    std::string devHost;
    /// The object storage's bucket, without a slash at the end.
    std::string storageUrl;
    std::string privacyUrl;
    std::string agreementUrl;
};

}  // namespace vantoro
