#pragma once

#include <map>

#include "engine/io/archive.h"

namespace vantoro {

/// An open bundle: an archive of assets under their full paths. Each is decoded once. Main thread.
class Bundle {
public:
    explicit Bundle(Archive archive) : _archive(std::move(archive)) {}

    /// Null when the bundle does not hold it; a damaged one is logged too.
    AssetPtr LoadAsset(const std::string& path);

private:
    Archive _archive;
    std::map<std::string, AssetPtr> _decoded;
};

}  // namespace vantoro
