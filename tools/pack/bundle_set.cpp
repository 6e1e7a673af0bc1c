/*
 * Turns packed bundles into one version list and writes single bundles to disk. The list's number
 * is a checksum of its own text, so the same bundles, in the same order and for the same build,
 * get the same number.
 */
#include "pack/bundle_set.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "framework/core/app_const.h"
#include "framework/core/digests.h"
#include "framework/resources/binary_serialize_opt.h"
#include "ops/hotupdate/crc32.h"
#include "ops/hotupdate/storage_layout.h"

namespace vantoro::pack {

std::string VersionOf(const std::string& bytes) {
    return std::to_string(Crc32::GetCrc32(bytes));
}

ServerInfo ListBundles(const std::vector<PackedBundle>& bundles) {
    ServerInfo list{.Version = AppConst::VERSION_NAME, .BuildCode = std::to_string(AppConst::BUILD_CODE)};
    for (const auto& bundle : bundles) {
        (bundle.dynamic ? list.DynamicABFiles : list.BaseABFiles)
            .push_back({.Name = bundle.name,
                        .Platform = storage_layout::PLATFORM,
                        .Md5 = digests::Md5(bundle.bytes),
                        .Size = static_cast<float>(bundle.bytes.size())});
    }
    // The checksum is taken while ABCount is still unset and only then stored in it. To reproduce
    // the number from a finished list, ABCount has to be emptied first.
    list.ABCount = VersionOf(BinarySerializeOpt::ToXmlText(list));
    return list;
}

void WriteBundle(const PackedBundle& bundle, const std::filesystem::path& folder) {
    const nlohmann::json manifest{{"assets", bundle.assets}, {"dependencies", bundle.dependencies}};
    files::Replace(folder / bundle.name, bundle.bytes);
    files::Replace(folder / (bundle.name + storage_layout::MANIFEST), manifest.dump(2) + "\n");
}

}  // namespace vantoro::pack
