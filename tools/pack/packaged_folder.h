#pragma once

#include <filesystem>

namespace vantoro::pack {

/// Writes what ships beside the program: the packaged tables in Json/ and the bundles in AssetBundle/Android/.
/// Whatever those two folders held is removed.
void WritePackagedFolder(const std::filesystem::path& content, const std::filesystem::path& packaged);

}  // namespace vantoro::pack
