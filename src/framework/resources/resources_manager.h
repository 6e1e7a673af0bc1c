#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "framework/core/data_paths.h"
#include "framework/core/singleton.h"
#include "framework/resources/bundle.h"

namespace vantoro {

enum class LoadResPriority { RES_HIGHT = 0, RES_MIDDLE = 1, RES_SLOW = 2, RES_NUM = 3 };

/// Loads assets from the downloaded bundles and keeps a bundle open while anything loaded from it, or from one that
/// depends on it, is in use. It is added to the root object once the bundles are up to date. Most code goes through
/// `AssetLoad` or `TemplateLoad`. Failures are logged and give null. Main thread.
class ResourcesManager final : public SingletonBehaviour<ResourcesManager> {
public:
    using LoadCallback = Callback<const AssetPtr&, const std::string&>;

    /// Every load that gives an asset is matched by one `ReleaseUnLoad`; one that gives none has taken nothing.
    template <class T = Asset>
    std::shared_ptr<const T> LoadResource(const std::string& path) {
        const auto isWanted = [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
        return std::static_pointer_cast<const T>(LoadResource(path, isWanted));
    }
    /// Calls back on a later frame, by priority and then in order, one load at a time. False when the path is unknown
    /// or already queued.
    bool AsyncLoadResource(const std::string& path, LoadCallback callBack, bool isSprite, LoadResPriority priority);
    void ReleaseUnLoad(const std::string& path);

    /// Opens a bundle and those it depends on for the rest of the run.
    Bundle* LoadBundle(const std::string& bundleName);
    void ResetLoadAssetPath() { LoadAssetPath(); }
    /// The reference counts of the bundles that are open.
    std::map<std::string, int> OpenBundles() const;

private:
    struct ObjBundleItem {
        std::unique_ptr<Bundle> ObjBundle;
        int RefCount = 0;
    };
    struct ObjAssetCallBackItem {
        LoadCallback CallBack;
        bool IsSprite = false;
    };
    /// The bundles on which one load holds a reference, its own first.
    using Lease = std::vector<std::string>;

    void OnCreated() override;
    void Update() override;

    void Init(SceneObject& poolRoot);
    void LoadAssetPath();
    void LoadBundleManifest();
    void PrestrainInit();
    std::shared_ptr<const TextAsset> ReadOnce(const std::string& bundleName, const std::string& assetName) const;
    std::unique_ptr<Bundle> LoadASEBundle(const std::string& bundleName) const;

    AssetPtr LoadResource(const std::string& path, bool (*isWanted)(const Asset&));
    Lease TakeLease(const std::string& bundleName);
    bool AddReference(const std::string& bundleName);
    void ReturnLease(const Lease& lease);

    Routine AsyncLoadRoutine();
    void Serve(const std::string& path, const AssetPtr& asset);

    const std::filesystem::path ABPath = paths::BundleFolder();
    std::map<std::string, std::vector<std::string>> _abManifest;
    std::unordered_map<std::string, std::string> _bundleNameDic;
    std::map<std::string, ObjBundleItem> _loadedBundle;
    std::unordered_multimap<std::string, Lease> _leasesByPath;

    std::array<std::deque<std::string>, static_cast<int>(LoadResPriority::RES_NUM)> m_LoadingAssetList;
    std::unordered_map<std::string, ObjAssetCallBackItem> m_LoadingAssetCallBackDic;

    float _timer = 0;
    int _clearCount = 0;
};

}  // namespace vantoro
