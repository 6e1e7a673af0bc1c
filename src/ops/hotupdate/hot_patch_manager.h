#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/app_const.h"
#include "framework/core/base_component.h"
#include "ops/hotupdate/down_load_bundle.h"
#include "ops/hotupdate/local_bundles.h"

namespace vantoro {

/// Keeps the download folder in step with the bundles that the object storage publishes for this build. On the root
/// object. Main thread.
///
/// A launch calls `DownloadServerInfo`, then `CheckErrorCode` and `CheckBaseABVersion`, and if that says so
/// `StartDownLoadBaseAB`. An operation that has nothing to ask the storage may answer inside the call; one that "stops"
/// logs or toasts why, and never answers. Downloads that are asked for at once run one after the other.
class HotPatchManager final : public BaseComponent, public HotPatchPaths {
public:
    static inline const std::string bundleVersion = AppConst::VERSION_NAME;
    static inline const std::string bundleCode = std::to_string(AppConst::BUILD_CODE);

    /// Copies the packaged bundles on the first run, then fetches the catalogue and the target list, with five attempts
    /// for each. Stops when the catalogue does not know this build.
    void DownloadServerInfo(Callback<bool> hotCallBack);
    /// Fetches the error-code table when it is missing or stale; true when it is current in the end.
    void CheckErrorCode(Callback<bool> hotCallBack);
    /// True when there is something to download or delete. Both stop without the two lists or a target version.
    void CheckBaseABVersion(Callback<bool> hotCallBack);
    void CheckDynamicABVersion(const std::string& ABName, Callback<bool> hotCallBack);

    /// After the matching check. True when every bundle has arrived with the right digest.
    void StartDownLoadBaseAB(Callback<bool> hotCallBack);
    void StartDownLoadDynamicAB(std::string ABName, Callback<bool> hotCallBack);
    /// Wipes the folder and downloads the whole set. Stops on any failure; the next launch then starts from the
    /// package.
    void ResetAllLocalABFile(Action callback);

    /// How much of the download set has arrived, by size, from 0 to 1.
    float GetProgress() const;
    /// 1 when all its bundles have arrived, and 0 until then.
    float CurrentLoadProgress() const;
    /// The bundles of the download under way; after one that gave up, those that failed.
    const std::vector<std::string>& DownLoadABName() const { return m_DownLoadName; }

    // For screens to read.
    bool m_StartDownload = false;
    /// The file under way, or the last one. Null before the first.
    std::shared_ptr<DownLoadBundle> m_CurDownload;
    float LoadSumSize = 0;
    int LoadFileCount = 0;

private:
    /// Attempts after the first, for the catalogue and again for the list.
    static constexpr int DownLoadServerInfoMaxCount = 4;
    /// Passes over bundles that failed. All downloads of the process share them.
    static constexpr int DOWNLOADCOUNT = 4;

    // The checks, in hot_patch_manager.cpp.
    Routine FetchVersionFiles(Callback<bool> hotCallBack);
    /// After a failed attempt: false when it was the last, otherwise true a second later.
    Task<bool> WaitToRetry(const char* logLine);
    std::optional<Version> FindCatalogueEntry();
    /// Like that, but tells the user when there is none.
    std::optional<Version> LookUpTarget();
    bool IsInstalledForThisBuild();
    bool IsBaseSetCurrent();
    bool HasInstalledList();
    /// Without a name these two are about the base bundles.
    void Check(const std::optional<std::string>& ABName, const Callback<bool>& hotCallBack);
    std::optional<PatchSets> Compare(const std::optional<std::string>& ABName);

    // The downloads, in hot_patch_downloads.cpp.
    Routine InTurn(Routine download);
    Routine Synchronise(std::optional<std::string> ABName, Callback<bool> hotCallBack);
    Routine Reset(Action callback);
    Task<bool> FetchListsForReset();
    Task<bool> DownloadAndVerify(std::string folderUrl, std::vector<PatchInfo> entries);
    Routine DownloadEach(std::string folderUrl, std::vector<PatchInfo> entries);
    Routine DownloadFile(std::string url, std::optional<std::string> md5);
    /// Records those that are intact and gives the others.
    std::vector<PatchInfo> Verify(const std::vector<PatchInfo>& entries);

    LocalBundles _local;
    HeldRecord<AllVersion> LocalServerNewVersion{LocalServerNewVersionPath()};
    std::string ServerABUrl;
    int TryDownLoadServerInfoCount = 0;

    int m_TryDownCount = 0;
    std::map<std::string, PatchInfo> m_DownLoadDic;
    std::vector<PatchInfo> m_AlreadyDownList;
    std::vector<std::string> m_DownLoadName;
    int _downloadsAskedFor = 0;
    int _downloadsEnded = 0;
};

}  // namespace vantoro
