#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vantoro::pack {

/// Throws an error that names the file when it cannot be read.
std::string ReadSource(const std::filesystem::path& file);

/// The assets made from these files and folders of the content, by path: models from their sources, PNG pictures from
/// SVG drawings, other data as it is. Bundles are downloaded, so any other kind of file is refused.
std::map<std::string, std::string> BuildAssets(const std::filesystem::path& content,
                                               const std::vector<std::string>& sources);

}  // namespace vantoro::pack
