#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vantoro::pack {

/// A bundle as it is stored and published.
struct PackedBundle {
    std::string name;
    /// Scrambled.
    std::string bytes;
    /// Fetched when its space is first visited, and not at launch.
    bool dynamic = false;
    /// Ships beside the program; otherwise it can only be downloaded.
    bool packaged = true;
    /// Those it needs directly, and those they need.
    std::vector<std::string> dependencies;
    std::vector<std::string> assets;
};

/// The bundles that the content folder's bundles.json lists, then the configuration's and the manifest's. The same
/// content gives the same bytes. Throws an error that names the file with the mistake.
std::vector<PackedBundle> PackBundles(const std::filesystem::path& content);

}  // namespace vantoro::pack
