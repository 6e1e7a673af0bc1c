#pragma once

#include <filesystem>
#include <string>

#include "pack/bundles.h"

namespace vantoro::pack {

/// Stands for the storage's address while that is not known. The sandbox puts in its own as it serves the catalogue.
inline constexpr char URL_PLACEHOLDER[] = "{storage_url}";

/// Writes what is to be published at `url`: the catalogue, the version list, the bundles, the error-code table and
/// the configuration files.
/// Earlier sets and tables are removed from the folder.
void WriteStorageTree(const std::filesystem::path& content, const std::vector<PackedBundle>& bundles,
                      const std::filesystem::path& storage, const std::string& url = URL_PLACEHOLDER);

}  // namespace vantoro::pack
