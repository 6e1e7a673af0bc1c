#pragma once

#include "framework/core/data_paths.h"

namespace vantoro {

/// Where the hot update keeps its files.
struct HotPatchPaths {
    /// The packaged bundles, below the packaged folder.
    static constexpr char LocalCacheABPath[] = "/AssetBundle/Android/";

    /// The version catalogue.
    static std::filesystem::path LocalServerNewVersionPath() { return InDataFolder("ServerNewVersion.xml"); }
    /// The installed list: what the download folder holds, as far as it has been verified.
    static std::filesystem::path LocalVersionXmlPath() { return InDataFolder("LocalInfo.xml"); }
    /// The target list: the set that the update works towards.
    static std::filesystem::path ServerVersionXmlPath() { return InDataFolder("ServerInfo.xml"); }
    /// The first-run marker.
    static std::filesystem::path LocalCopyInfoPath() { return InDataFolder("LocalCopyInfo.xml"); }
    static std::filesystem::path DownLoadPath() { return paths::BundleFolder(); }
    static std::filesystem::path LocalErrorCodePath() { return paths::ErrorCodeFile(); }

private:
    static std::filesystem::path InDataFolder(const char* name) { return Engine::Options().dataFolder / name; }
};

}  // namespace vantoro
