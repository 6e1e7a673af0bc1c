#include "pack/packaged_folder.h"

#include "engine/io/files.h"
#include "pack/assets.h"
#include "pack/bundles.h"

namespace vantoro::pack {

void WritePackagedFolder(const std::filesystem::path& content, const std::filesystem::path& packaged) {
    const auto tables = BuildAssets(content / "tables/packaged", {"."});
    const auto bundles = PackBundles(content);
    const auto tableFolder = packaged / "Json", bundleFolder = packaged / "AssetBundle/Android";
    files::Remove(tableFolder);
    files::Remove(bundleFolder);
    for (const auto& [name, bytes] : tables) files::Replace(tableFolder / name, bytes);
    for (const auto& bundle : bundles) files::Replace(bundleFolder / bundle.name, bundle.bytes);
}

}  // namespace vantoro::pack
