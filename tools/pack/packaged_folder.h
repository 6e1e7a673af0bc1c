#pragma once

#include <filesystem>

#include "pack/bundles.h"

namespace vantoro::pack {

/// Writes what ships beside the program: the packaged tables in Json/, in AssetBundle/Android/ the bundles that are
/// not left out, with their version list, and the script from scripts/ in ScriptRuntimerDll/. Whatever those three
/// folders held is removed.
void WritePackagedFolder(const std::filesystem::path& content, const std::vector<PackedBundle>& bundles,
                         const std::filesystem::path& packaged);

inline void WritePackagedFolder(const std::filesystem::path& content, const std::filesystem::path& packaged) {
    WritePackagedFolder(content, PackBundles(content), packaged);
}

}  // namespace vantoro::pack
