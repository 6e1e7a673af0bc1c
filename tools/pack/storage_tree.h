#pragma once

#include <filesystem>
#include <string>

#include "pack/bundles.h"

namespace vantoro::pack {

/// Stands for the storage's address while that is not known. The sandbox puts in its own as it serves the catalogue.
inline constexpr char URL_PLACEHOLDER[] = "{storage_url}";

/// Writes what is to be published at `url`: the catalogue, the version list, the bundles and the error-code table.
/// Earlier sets and tables are removed from the folder.
void WriteStorageTree(const std::filesystem::path& content, const std::vector<PackedBundle>& bundles,
                      const std::filesystem::path& storage, const std::string& url = URL_PLACEHOLDER);

}  // namespace vantoro::pack
