#include "ops/hotupdate/hot_patch_manager.h"

#include <fmt/format.h>

#include "framework/core/log/vanto_log.h"
#include "framework/core/timer_mgr.h"
#include "framework/core/vantoro.h"
#include "framework/resources/tables.h"
#include "framework/ui/ui_toast.h"
#include "ops/hotupdate/fetching.h"

namespace vantoro {
namespace {

constexpr float RETRY_SECONDS = 1;

bool AreErrorCodesCurrent(const Version& entry) {
    const auto stored =
        ParseRecord<table::ErrorCodeWares>(files::Read(HotPatchPaths::LocalErrorCodePath()).value_or(""));
    return stored && stored->VersionName == entry.name && stored->BuildCode == entry.buildcode &&
           stored->Version == entry.ErrorCode.version;
}

Routine UpdateErrorCodes(std::optional<Version> entry, Callback<bool> hotCallBack) {
    hotCallBack(entry && (AreErrorCodesCurrent(*entry) || co_await fetching::ErrorCodes(*entry)));
}

}  // namespace

void HotPatchManager::DownloadServerInfo(Callback<bool> hotCallBack) {
    _local.CopyPackagedOnce();
    StartRoutine(FetchVersionFiles(std::move(hotCallBack)));
}

Routine HotPatchManager::FetchVersionFiles(Callback<bool> hotCallBack) {
    TryDownLoadServerInfoCount = 0;
    while (!co_await fetching::Catalogue(&LocalServerNewVersion)) {
        if (co_await WaitToRetry("Again Try Download Server Info!")) continue;
        hotCallBack(false);
        co_return VantoLog::error("Local Version Is Null!");
    }

    TryDownLoadServerInfoCount = 0;
    while (const auto target = LookUpTarget()) {
        if (co_await fetching::VersionList(*target, &_local.ServerVersionXml)) co_return hotCallBack(true);
        if (co_await WaitToRetry("Again Try Download Server Version!")) continue;
        VantoLog::error("Load Server Version Fail!");
        co_return hotCallBack(false);
    }
}

Task<bool> HotPatchManager::WaitToRetry(const char* logLine) {
    if (++TryDownLoadServerInfoCount > DownLoadServerInfoMaxCount) co_return false;
    VantoLog::Debug(logLine);
    auto& timers = *Vantoro::Init().TimerMgr;
    const Request<bool> fired;
    const auto fire = [&timers, fired](std::uint32_t id, const std::vector<std::any>&) {
        timers.DestroyTimer(id);
        fired.Finish(true);
    };
    timers.StartTimer(timers.CreateTimer(RETRY_SECONDS, false, false, {this, fire}));
    co_return co_await fired;
}

void HotPatchManager::CheckErrorCode(Callback<bool> hotCallBack) {
    StartRoutine(UpdateErrorCodes(FindCatalogueEntry(), std::move(hotCallBack)));
}

void HotPatchManager::CheckBaseABVersion(Callback<bool> hotCallBack) {
    VantoLog::Debug("开始校验基础资源");
    if (!HasInstalledList()) return;
    IsBaseSetCurrent() ? hotCallBack(false) : Check(std::nullopt, hotCallBack);
}

void HotPatchManager::CheckDynamicABVersion(const std::string& ABName, Callback<bool> hotCallBack) {
    VantoLog::Debug("开始校验资源：" + ABName);
    if (HasInstalledList()) Check(ABName, hotCallBack);
}

void HotPatchManager::Check(const std::optional<std::string>& ABName, const Callback<bool>& hotCallBack) {
    const auto target = LookUpTarget();
    if (!target) return;
    ServerABUrl = target->ABBundle.url;
    if (const auto sets = Compare(ABName)) hotCallBack(!sets->IsEmpty());
}

std::optional<PatchSets> HotPatchManager::Compare(const std::optional<std::string>& ABName) {
    if (!HasInstalledList()) return std::nullopt;
    const auto& installed = *_local.LocalVersionXml.Get();
    const auto* target = _local.ServerVersionXml.Get();
    if (!target) {
        VantoLog::error("Server Version Is Null!");
        return std::nullopt;
    }
    return ABName ? PatchSets::CompareDynamic(installed, *target, *ABName) : PatchSets::CompareBase(installed, *target);
}

std::optional<Version> HotPatchManager::FindCatalogueEntry() {
    if (const auto* catalogue = LocalServerNewVersion.Get()) {
        for (const auto& entry : catalogue->Version) {
            if (entry.name == bundleVersion && entry.buildcode == bundleCode) return entry;
        }
    }
    return std::nullopt;
}

std::optional<Version> HotPatchManager::LookUpTarget() {
    if (auto entry = FindCatalogueEntry()) {
        VantoLog::Debug(fmt::format("当前需要热更的版本：{} code: {} count: {}", entry->name, entry->buildcode,
                                    entry->ABBundle.version));
        return entry;
    }
    const auto tooOld = fmt::format("当前版本：{} BuildCode：{} 过老，请重新下载该应用！", bundleVersion, bundleCode);
    Vantoro::Init().UIToast->Toast(IsInstalledForThisBuild() ? tooOld : "获取当前版本失败！");
    VantoLog::error(fmt::format("获取需要热更版本失败，当前版本：{} code: {}", bundleVersion, bundleCode));
    return std::nullopt;
}

bool HotPatchManager::HasInstalledList() {
    if (_local.LocalVersionXml.Get()) return true;
    VantoLog::error("Local Version Is Null!");
    return false;
}

bool HotPatchManager::IsInstalledForThisBuild() {
    const auto* installed = _local.LocalVersionXml.Get();
    return installed && installed->Version == bundleVersion && installed->BuildCode == bundleCode;
}

bool HotPatchManager::IsBaseSetCurrent() {
    if (!IsInstalledForThisBuild()) return false;
    if (const auto entry = FindCatalogueEntry())
        return _local.LocalVersionXml.Get()->ABCount == entry->ABBundle.version;
    Vantoro::Init().UIToast->Toast("获取服务器当前版本信息失败");
    return true;
}

}  // namespace vantoro
