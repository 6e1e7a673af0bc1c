#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/asset.h"

namespace vantoro {

/// The name of the bundle that holds the `BundleConfig`, and of that asset inside it.
inline constexpr char CONFIG_BUNDLE[] = "bundleconfig";
/// The bundle that holds the manifest: a JSON object that lists, for each bundle, all those it depends on.
inline constexpr char MANIFEST_BUNDLE[] = "Android";
inline constexpr char MANIFEST_ASSET[] = "manifest.json";

/// Where one asset is stored.
struct ABBase {
    bool operator==(const ABBase&) const = default;

    /// What code loads it by.
    std::string Path;
    std::uint32_t Crc = 0;
    std::string ABName;
    std::string AssetName;
    std::vector<std::string> ABDependce;
};

/// Which bundle holds each asset. Stored as "VBC1" and the fields in order; a number, or the length before a text or a
/// list, is four bytes, little-endian.
struct BundleConfig {
    Bytes ToBytes() const;
    /// The bytes may come from a download. Throws when they are not exactly one record.
    static BundleConfig FromBytes(std::string_view bytes);

    /// In the bundles that are fetched when a space needs them.
    std::vector<ABBase> DynamicABList;
    /// In the bundles that are there from the launch on.
    std::vector<ABBase> BaseABList;
};

}  // namespace vantoro
