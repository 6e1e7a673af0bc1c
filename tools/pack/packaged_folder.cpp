#include "pack/packaged_folder.h"

#include "engine/io/files.h"
#include "framework/resources/binary_serialize_opt.h"
#include "ops/hotupdate/storage_layout.h"
#include "pack/assets.h"
#include "pack/bundle_set.h"

namespace vantoro::pack {

void WritePackagedFolder(const std::filesystem::path& content, const std::vector<PackedBundle>& bundles,
                         const std::filesystem::path& packaged) {
    const auto tables = BuildAssets(content / "tables/packaged", {"."});
    const auto tableFolder = packaged / "Json", bundleFolder = packaged / "AssetBundle/Android";
    files::Remove(tableFolder);
    files::Remove(bundleFolder);
    for (const auto& [name, bytes] : tables) files::Replace(tableFolder / name, bytes);

    auto list = ListBundles(bundles);  // of them all, so that it has the number of the published set
    for (const auto& bundle : bundles) {
        if (bundle.packaged) {
            WriteBundle(bundle, bundleFolder);
        } else {
            std::erase_if(list.DynamicABFiles, [&](const Patch& patch) { return patch.Name == bundle.name; });
        }
    }
    files::Replace(bundleFolder / storage_layout::VERSION_LIST, BinarySerializeOpt::ToXmlText(list));
}

}  // namespace vantoro::pack
