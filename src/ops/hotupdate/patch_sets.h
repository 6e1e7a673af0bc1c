#pragma once

#include <string>
#include <vector>

#include "ops/hotupdate/version_records.h"

namespace vantoro {

enum class HotPatchType { DynamicAB = 0, BaseAB = 1 };

/// A bundle, and which of a version list's two lists it belongs to.
struct PatchInfo {
    HotPatchType hotPatchType = HotPatchType::DynamicAB;
    Patch patch;
};

/// What it takes to get from the installed list to the target list.
struct PatchSets {
    /// All base bundles, judged by the two lists alone.
    static PatchSets CompareBase(const ServerInfo& installed, const ServerInfo& target);
    /// One scene bundle, named in any case. Its stored file is hashed.
    static PatchSets CompareDynamic(const ServerInfo& installed, const ServerInfo& target, std::string ABName);

    bool IsEmpty() const { return toDownload.empty() && toDelete.empty(); }

    std::vector<PatchInfo> toDownload;
    std::vector<PatchInfo> toDelete;
};

/// Null when the list has no bundle of that name.
const Patch* FindPatch(const std::vector<Patch>& list, const std::string& name);
/// Whether the download folder holds that bundle with that digest.
bool IsStoredIntact(const Patch& patch);

}  // namespace vantoro
