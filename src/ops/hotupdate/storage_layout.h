#pragma once

#include <string>

#include <fmt/format.h>

#include "ops/hotupdate/version_records.h"

/// Where things lie on the object storage, below a base address. The packer writes what the client fetches.
namespace vantoro::storage_layout {

inline constexpr char PLATFORM[] = "Android";
inline constexpr char CATALOGUE[] = "/conf/VersionInfo.xml";
/// The name of a version list, also in the packaged folder.
inline constexpr char VERSION_LIST[] = "VersionInfo.xml";
/// Added to a bundle's name. That file travels with the bundle, and is neither verified nor read.
inline constexpr char MANIFEST[] = ".manifest";

inline std::string VersionList(const Version& entry) {
    return fmt::format("/AssetBundle/{}_{}/{}/Version/{}/{}", entry.name, entry.buildcode, entry.ABBundle.version,
                       PLATFORM, VERSION_LIST);
}

inline std::string BundleFolder(const ServerInfo& list) {
    return fmt::format("/AssetBundle/{}_{}/{}/BuildBundle/{}/", list.Version, list.BuildCode, list.ABCount, PLATFORM);
}

inline std::string ErrorCodes(const Version& entry) {
    return fmt::format("/ErrorCode/{}_{}/{}/ErrorCodeConfig.json", entry.name, entry.buildcode,
                       entry.ErrorCode.version);
}

}  // namespace vantoro::storage_layout
