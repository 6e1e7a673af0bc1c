#include "pack/packaged_folder.h"

#include "engine/io/files.h"
#include "framework/resources/binary_serialize_opt.h"
#include "ops/hotupdate/storage_layout.h"
#include "pack/assets.h"
#include "pack/bundle_set.h"

namespace vantoro::pack {
namespace {

/// The client's script, as text, and its symbols: the name of its source, which the client requires but does not read.
void WriteScript(const std::filesystem::path& content, const std::filesystem::path& packaged) {
    const auto folder = packaged / "ScriptRuntimerDll";
    files::Remove(folder);
    const auto source = content / "scripts/HotFixs_Project.lua";
    const auto text = files::Read(source);
    if (!text) return;
    files::Replace(folder / "HotFixs_Project.dll.bytes", *text);
    files::Replace(folder / "HotFixs_Project.pdb.bytes", "scripts/HotFixs_Project.lua\n");
}

}  // namespace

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
    WriteScript(content, packaged);
}

}  // namespace vantoro::pack
