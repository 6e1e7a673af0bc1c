#include "pack/storage_tree.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "framework/resources/binary_serialize_opt.h"
#include "framework/resources/tables.h"
#include "ops/hotupdate/storage_layout.h"
#include "pack/assets.h"
#include "pack/bundle_set.h"

namespace vantoro::pack {
namespace {

namespace fs = std::filesystem;

/// The source's rows, stamped with the build and a version.
nlohmann::json BuildErrorCodes(const fs::path& source, const ServerInfo& set) {
    const auto text = ReadSource(source);
    if (!ParseRecord<table::ErrorCodeWares>(text)) throw AssetError(source, "is not a table of error codes");
    auto table = nlohmann::json::parse(text);
    table.update({{"VersionName", set.Version}, {"BuildCode", set.BuildCode}, {"Version", VersionOf(table.dump())}});
    return table;
}

}  // namespace

void WriteStorageTree(const fs::path& content, const std::vector<PackedBundle>& bundles, const fs::path& storage,
                      const std::string& url) {
    const auto list = ListBundles(bundles);
    const auto errorCodes = BuildErrorCodes(content / "tables/published/ErrorCodeConfig.json", list);
    const Version entry{.name = list.Version,
                        .buildcode = list.BuildCode,
                        .ABBundle = {list.ABCount, url},
                        .ErrorCode = {errorCodes["Version"], url}};
    const auto at = [&](const fs::path& path) { return storage / path.relative_path(); };

    files::Remove(storage / "AssetBundle");
    files::Remove(storage / "ErrorCode");
    for (const auto& bundle : bundles) WriteBundle(bundle, at(storage_layout::BundleFolder(list)));
    files::Replace(at(storage_layout::VersionList(entry)), BinarySerializeOpt::ToXmlText(list));
    files::Replace(at(storage_layout::ErrorCodes(entry)), errorCodes.dump(2) + "\n");
    files::Replace(at(storage_layout::CATALOGUE), BinarySerializeOpt::ToXmlText(AllVersion{{entry}}));
}

}  // namespace vantoro::pack
