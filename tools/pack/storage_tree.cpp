/*
 * Lays out the folder that is published on the object storage. The bundle list and the error-code
 * table are made first, because their versions go into the catalogue entry and their paths are
 * derived from the list and that entry. Old sets are then removed, the new files written, and the
 * configuration files copied with the address filled in.
 */
#include "pack/storage_tree.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "framework/resources/binary_serialize_opt.h"
#include "framework/resources/config_records.h"
#include "framework/resources/tables.h"
#include "ops/hotupdate/storage_layout.h"
#include "pack/assets.h"
#include "pack/bundle_set.h"

namespace vantoro::pack {
namespace {

namespace fs = std::filesystem;

/// The source's rows, stamped with the build and a version.
nlohmann::json BuildErrorCodes(const fs::path& source, const ServerInfo& set) {
    // The text is parsed twice: once as the client's record, only to prove that it fits, and once
    // as plain JSON, which keeps every field of the source.
    const auto text = ReadSource(source);
    if (!ParseRecord<table::ErrorCodeWares>(text)) throw AssetError(source, "is not a table of error codes");
    auto table = nlohmann::json::parse(text);
    // The version is computed from the table before the stamps are added. A new build with
    // unchanged rows therefore keeps its version.
    table.update({{"VersionName", set.Version}, {"BuildCode", set.BuildCode}, {"Version", VersionOf(table.dump())}});
    return table;
}

/// The configuration files of content/conf, which the client reads from the storage's conf/ as they stand, with the
/// storage's address filled in. Each must be a record that the client can read.
void PublishConfiguration(const fs::path& sources, const fs::path& published, const std::string& url) {
    const std::map<std::string, bool (*)(std::string_view)> readers{
        {"LaunchConfig.json", [](std::string_view text) { return ParseRecord<LaunchConfig>(text).has_value(); }},
        {"ReviewConfig.json", [](std::string_view text) { return ParseRecord<ReviewConfig>(text).has_value(); }}};
    // The folder is optional; without it no configuration is published.
    if (!fs::is_directory(sources)) return;
    for (const auto& file : fs::directory_iterator(sources)) {
        const auto name = file.path().filename().string();
        const auto reader = readers.find(name);
        if (reader == readers.end()) throw AssetError(file.path(), "is no configuration that the client reads");
        auto text = ReadSource(file.path());
        if (!reader->second(text)) throw AssetError(file.path(), "cannot be read by the client");
        const std::string_view placeholder = URL_PLACEHOLDER;
        // The search goes on behind the inserted address. By default the address is the
        // placeholder itself, 13 characters long, so after a match at 10 the search resumes at 23;
        // starting again at 10 would never end.
        for (auto place = text.find(placeholder); place != text.npos;
             place = text.find(placeholder, place + url.size())) {
            text.replace(place, placeholder.size(), url);
        }
        files::Replace(published / name, text);
    }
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
    // Drops a leading slash from the path. Joining an absolute path would otherwise replace the
    // storage folder instead of extending it.
    const auto at = [&](const fs::path& path) { return storage / path.relative_path(); };

    // The error-code table has been checked by now, so a mistake in it leaves the earlier set in
    // place.
    files::Remove(storage / "AssetBundle");
    files::Remove(storage / "ErrorCode");
    for (const auto& bundle : bundles) WriteBundle(bundle, at(storage_layout::BundleFolder(list)));
    files::Replace(at(storage_layout::VersionList(entry)), BinarySerializeOpt::ToXmlText(list));
    files::Replace(at(storage_layout::ErrorCodes(entry)), errorCodes.dump(2) + "\n");
    files::Replace(at(storage_layout::CATALOGUE), BinarySerializeOpt::ToXmlText(AllVersion{{entry}}));
    PublishConfiguration(content / "conf", at(storage_layout::CATALOGUE).parent_path(), url);
}

}  // namespace vantoro::pack
