#include <fmt/format.h>

#include "engine/core/console.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "ops/hotupdate/fetching.h"
#include "ops/hotupdate/hot_patch_manager.h"
#include "ops/hotupdate/storage_layout.h"

namespace vantoro {

void HotPatchManager::StartDownLoadBaseAB(Callback<bool> hotCallBack) {
    StartRoutine(InTurn(Synchronise(std::nullopt, std::move(hotCallBack))));
}

void HotPatchManager::StartDownLoadDynamicAB(std::string ABName, Callback<bool> hotCallBack) {
    StartRoutine(InTurn(Synchronise(std::move(ABName), std::move(hotCallBack))));
}

void HotPatchManager::ResetAllLocalABFile(Action callback) {
    StartRoutine(InTurn(Reset(std::move(callback))));
}

Routine HotPatchManager::InTurn(Routine download) {
    const auto isDue = [this, turn = _downloadsAskedFor++] { return _downloadsEnded == turn; };
    if (!isDue()) co_await Until(isDue);
    try {
        co_await download;
    } catch (const std::exception& failure) {
        console::Write({console::Level::Exception, failure.what(), "a download"});
    }
    ++_downloadsEnded;
}

Routine HotPatchManager::Synchronise(std::optional<std::string> ABName, Callback<bool> hotCallBack) {
    const auto sets = Compare(ABName);
    if (!sets) co_return hotCallBack(false);
    m_DownLoadDic.clear();
    LoadSumSize = 0;
    for (const auto& entry : sets->toDownload) {
        m_DownLoadDic[entry.patch.Name] = entry;
        LoadSumSize += entry.patch.Size;
    }
    LoadFileCount = static_cast<int>(sets->toDownload.size());

    if (!ABName) _local.Disown(*sets);
    const auto target = *_local.ServerVersionXml.Get();
    const bool ok = co_await DownloadAndVerify(ServerABUrl + storage_layout::BundleFolder(target), sets->toDownload);
    _local.Delete(sets->toDelete);
    if (ok && !ABName) _local.TakeNumberOf(target);
    _local.LocalVersionXml.Save();
    hotCallBack(ok);
}

Routine HotPatchManager::Reset(Action callback) {
    VantoLog::Debug("重置所有AB信息");
    _local.Wipe();
    if (!co_await FetchListsForReset()) co_return;

    const auto target = *_local.ServerVersionXml.Get();
    std::vector<PatchInfo> entries;
    for (const auto& patch : target.BaseABFiles) entries.push_back({HotPatchType::BaseAB, patch});
    for (const auto& patch : target.DynamicABFiles) entries.push_back({HotPatchType::DynamicAB, patch});
    if (co_await DownloadAndVerify(ServerABUrl + storage_layout::BundleFolder(target), entries)) {
        _local.SetMarker(true);
        co_return callback();
    }
    VantoLog::error("Reset Fail!");
    Vantoro::Init().UIToast->Toast("重置资源失败,请重新启动");
    _local.Wipe();
}

Task<bool> HotPatchManager::FetchListsForReset() {
    if (!co_await fetching::Catalogue(&LocalServerNewVersion)) {
        VantoLog::Debug("Load Server New Version Fail!");
        co_return false;
    }
    const auto entry = FindCatalogueEntry();
    if (!entry || entry->ABBundle.version.empty()) {
        VantoLog::error("版本过老！");
        co_return false;
    }
    ServerABUrl = entry->ABBundle.url;
    if (!co_await fetching::VersionList(*entry, &_local.LocalVersionXml)) {
        VantoLog::error("Load Server Version Info Fail!");
        co_return false;
    }
    _local.ServerVersionXml.Replace(files::Read(LocalVersionXmlPath()).value());
    co_return true;
}

Task<bool> HotPatchManager::DownloadAndVerify(std::string folderUrl, std::vector<PatchInfo> entries) {
    m_StartDownload = true;
    std::string failedNames;
    for (;; ++m_TryDownCount) {
        co_await DownloadEach(folderUrl, entries);
        entries = Verify(entries);
        failedNames.clear();
        for (const auto& name : m_DownLoadName) failedNames += name + ";";
        if (entries.empty() || m_TryDownCount >= DOWNLOADCOUNT) break;
        VantoLog::Debug("校验失败的文件,准备重复下载的AB资源：" + failedNames);
    }
    m_StartDownload = false;
    if (!entries.empty()) VantoLog::error(fmt::format("资源重复下载{}次后MD5校验依然失败，需校验资源", failedNames));
    co_return entries.empty();
}

Routine HotPatchManager::DownloadEach(std::string folderUrl, std::vector<PatchInfo> entries) {
    m_AlreadyDownList.clear();
    m_DownLoadName.clear();
    for (const auto& entry : entries) {
        VantoLog::error("请求下载的资源文件：" + folderUrl + entry.patch.Name);
        m_DownLoadName.push_back(entry.patch.Name);
    }
    for (const auto& entry : entries) {
        const auto url = folderUrl + entry.patch.Name;
        co_await DownloadFile(url, entry.patch.Md5);
        m_AlreadyDownList.push_back(entry);
        co_await DownloadFile(url + storage_layout::MANIFEST, std::nullopt);
    }
}

Routine HotPatchManager::DownloadFile(std::string url, std::optional<std::string> md5) {
    m_CurDownload = std::make_shared<DownLoadBundle>(url, DownLoadPath(), std::move(md5));
    VantoLog::Debug("正在下载AB文件：" + url);
    co_await m_CurDownload->Download(nullptr);
    m_CurDownload->Destory();
}

std::vector<PatchInfo> HotPatchManager::Verify(const std::vector<PatchInfo>& entries) {
    std::vector<PatchInfo> verified, failed;
    for (const auto& entry : entries) {
        if (IsStoredIntact(entry.patch)) {
            verified.push_back(entry);
            std::erase(m_DownLoadName, entry.patch.Name);
        } else {
            failed.push_back(entry);
            VantoLog::Debug(fmt::format("此文件{}MD5校验失败，即将重新下载", entry.patch.Name));
        }
    }
    _local.Record(verified);
    return failed;
}

float HotPatchManager::GetProgress() const {
    if (LoadSumSize == 0) return 0;
    float arrived = 0;
    for (const auto& entry : m_AlreadyDownList) arrived += entry.patch.Size;
    // A file that has arrived reports no progress any more, so it is not counted twice.
    if (m_CurDownload && m_DownLoadDic.contains(m_CurDownload->m_FileName)) {
        arrived += m_CurDownload->GetProcess() * m_DownLoadDic.at(m_CurDownload->m_FileName).patch.Size;
    }
    return arrived / LoadSumSize;
}

float HotPatchManager::CurrentLoadProgress() const {
    return LoadFileCount > 0 && std::ssize(m_AlreadyDownList) >= LoadFileCount ? 1 : 0;
}

}  // namespace vantoro
