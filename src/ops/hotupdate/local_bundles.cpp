#include "ops/hotupdate/local_bundles.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/io/packaged.h"
#include "framework/core/log/vanto_log.h"
#include "ops/hotupdate/storage_layout.h"

namespace vantoro {
namespace {

std::optional<Bytes> ReadPackaged(const std::string& name) {
    auto file = packaged::ReadBlocking(HotPatchPaths::LocalCacheABPath + name);
    if (file.Ok()) return std::move(file.bytes);
    VantoLog::error("加载失败：" + file.error);
    return std::nullopt;
}

bool CopyFile(const std::string& name) {
    const auto bytes = ReadPackaged(name);
    if (bytes) files::Replace(HotPatchPaths::DownLoadPath() / name, *bytes);
    return bytes.has_value();
}

/// Whether the bundle itself was copied; its manifest does not matter.
bool CopyBundle(const Patch& patch) {
    const bool isCopied = CopyFile(patch.Name);
    CopyFile(patch.Name + storage_layout::MANIFEST);
    return isCopied;
}

std::vector<Patch>& ListOf(ServerInfo& lists, HotPatchType type) {
    return type == HotPatchType::BaseAB ? lists.BaseABFiles : lists.DynamicABFiles;
}

void Erase(std::vector<Patch>& list, const std::string& name) {
    std::erase_if(list, [&](const Patch& patch) { return patch.Name == name; });
}

}  // namespace

void LocalBundles::CopyPackagedOnce() {
    if (!std::filesystem::exists(LocalCopyInfoPath())) SetMarker(false);
    const auto marker = BinarySerializeOpt::Instance().XmlDeserialize<LocalCopyInfo>(LocalCopyInfoPath());
    if (!marker || !marker->IsCopy) console::Guard("the copy of the packaged bundles", [this] { CopyPackaged(); });
}

void LocalBundles::CopyPackaged() {
    DeleteAllDownLoadAB();
    const auto list = ReadPackaged(storage_layout::VERSION_LIST);
    if (!list) return;
    LocalVersionXml.Replace(*list);

    auto& installed = *LocalVersionXml.Get();
    for (const auto& patch : installed.DynamicABFiles) CopyBundle(patch);  // the check of a scene finds what is missing
    if (std::erase_if(installed.BaseABFiles, std::not_fn(CopyBundle)) > 0) {
        installed.ABCount.clear();  // so that the base check compares the lists
        if (!LocalVersionXml.Save()) return;
    }
    SetMarker(true);
}

void LocalBundles::Wipe() {
    files::Remove(LocalCopyInfoPath());
    DeleteAllDownLoadAB();
}

void LocalBundles::DeleteAllDownLoadAB() {
    VantoLog::Debug("开始清空本地资源");
    LocalVersionXml.Remove();
    ServerVersionXml.Remove();
    files::Remove(DownLoadPath());
    std::filesystem::create_directories(DownLoadPath());
    VantoLog::Debug("删除完成！");
}

void LocalBundles::SetMarker(bool isCopy) {
    BinarySerializeOpt::Instance().Xmlserialize(LocalCopyInfoPath(), LocalCopyInfo{isCopy});
}

void LocalBundles::Disown(const PatchSets& changing) {
    auto* installed = LocalVersionXml.Get();
    if (!installed) return;
    installed->ABCount.clear();
    for (auto& held : installed->BaseABFiles) {
        const auto isHeld = [&](const PatchInfo& entry) { return entry.patch.Name == held.Name; };
        if (std::ranges::any_of(changing.toDownload, isHeld) || std::ranges::any_of(changing.toDelete, isHeld)) {
            held.Md5.clear();
        }
    }
    LocalVersionXml.Save();
}

void LocalBundles::Record(const std::vector<PatchInfo>& verified) {
    auto* installed = LocalVersionXml.Get();
    if (!installed) return;
    for (const auto& [type, patch] : verified) {
        auto& list = ListOf(*installed, type);
        const auto entry = std::ranges::find(list, patch.Name, &Patch::Name);
        const bool isNew = entry == list.end();
        (isNew ? list.emplace_back() : *entry) = patch;
        const bool isBase = type == HotPatchType::BaseAB;
        const char* what = isNew ? (isBase ? "下载完成正在添加的基础资源：" : "下载完成正在添加的动态资源：")
                                 : (isBase ? "下载完成正在写入的基础资源：" : "下载完成正在写入的动态资源：");
        VantoLog::Debug(what + patch.Name);
    }
    LocalVersionXml.Save();
}

void LocalBundles::Delete(const std::vector<PatchInfo>& stale) {
    auto* installed = LocalVersionXml.Get();
    const auto* target = ServerVersionXml.Get();
    if (!installed || !target) return;
    for (const auto& [type, patch] : stale) {
        const bool hasMoved =
            FindPatch(target->BaseABFiles, patch.Name) || FindPatch(target->DynamicABFiles, patch.Name);
        if (hasMoved) {
            Erase(ListOf(*installed, type), patch.Name);
            continue;
        }
        Erase(installed->BaseABFiles, patch.Name);
        Erase(installed->DynamicABFiles, patch.Name);
        console::Guard("deleting a bundle", [&] {
            files::Remove(DownLoadPath() / patch.Name);
            files::Remove(DownLoadPath() / (patch.Name + storage_layout::MANIFEST));
        });
    }
}

void LocalBundles::TakeNumberOf(const ServerInfo& set) {
    auto* installed = LocalVersionXml.Get();
    if (!installed) return;
    installed->Version = set.Version;
    installed->ABCount = set.ABCount;
    installed->Des = set.Des;
    VantoLog::Debug(
        fmt::format("下载基本包完成，刷新资源文件版本：{} ABCount: {} Des: {}", set.Version, set.ABCount, set.Des));
}

}  // namespace vantoro
