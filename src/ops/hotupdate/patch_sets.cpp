#include "ops/hotupdate/patch_sets.h"

#include <algorithm>

#include "ops/hotupdate/hot_patch_paths.h"
#include "ops/hotupdate/md5_tool.h"

namespace vantoro {

PatchSets PatchSets::CompareBase(const ServerInfo& installed, const ServerInfo& target) {
    PatchSets sets;
    for (const auto& wanted : target.BaseABFiles) {
        const auto* held = FindPatch(installed.BaseABFiles, wanted.Name);
        const bool isCurrent = held && held->Md5 == wanted.Md5 && held->Size == wanted.Size;
        if (!isCurrent) sets.toDownload.push_back({HotPatchType::BaseAB, wanted});
    }
    for (const auto& held : installed.BaseABFiles) {
        if (!FindPatch(target.BaseABFiles, held.Name)) sets.toDelete.push_back({HotPatchType::BaseAB, held});
    }
    return sets;
}

PatchSets PatchSets::CompareDynamic(const ServerInfo& installed, const ServerInfo& target, std::string ABName) {
    for (char& letter : ABName) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    const auto* held = FindPatch(installed.DynamicABFiles, ABName);
    const auto* wanted = FindPatch(target.DynamicABFiles, ABName);
    PatchSets sets;
    if (wanted) {
        const bool isCurrent = held && IsStoredIntact(*wanted) && held->Size == wanted->Size;
        if (!isCurrent) sets.toDownload.push_back({HotPatchType::DynamicAB, *wanted});
    } else if (held) {
        sets.toDelete.push_back({HotPatchType::DynamicAB, *held});
    }
    return sets;
}

const Patch* FindPatch(const std::vector<Patch>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Patch::Name);
    return found == list.end() ? nullptr : &*found;
}

bool IsStoredIntact(const Patch& patch) {
    return MD5Tool::Instance().BuildFileMd5(HotPatchPaths::DownLoadPath() / patch.Name) == patch.Md5;
}

}  // namespace vantoro
