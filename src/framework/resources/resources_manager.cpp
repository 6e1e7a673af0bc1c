#include "framework/resources/resources_manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/ui/texture.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/ab_encryption.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/binary_serialize_opt.h"
#include "framework/resources/bundle_config.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"

namespace vantoro {
namespace {

/// Seconds between two sweeps of the template pools.
constexpr float CLEARTIMER = 300;
/// The loading queue's share of a frame: a callback that ends later than this after the queue resumed ends the frame.
constexpr std::chrono::milliseconds MAXLOADRESTIME{20};

}  // namespace

void ResourcesManager::OnCreated() {
    SingletonBehaviour::OnCreated();
    auto& poolRoot = SceneObject::Create("NewBundlePool");
    poolRoot.KeepAcrossScenes();
    Init(poolRoot);
}

void ResourcesManager::Init(SceneObject& poolRoot) {
    LoadAssetPath();
    LoadBundleManifest();
    TemplateLoad::Instance().Init(poolRoot);
    AssetLoad::Instance().Init();
    StartRoutine(AsyncLoadRoutine());
    PrestrainInit();
}

void ResourcesManager::LoadAssetPath() {
    _bundleNameDic.clear();
    const auto config =
        BinarySerializeOpt::Instance().BinaryDeserilize<BundleConfig>(*ReadOnce(CONFIG_BUNDLE, CONFIG_BUNDLE));
    const auto add = [this](const std::vector<ABBase>& entries, const char* complaint) {
        for (const auto& entry : entries) {
            if (_bundleNameDic.emplace(entry.Path, entry.ABName).second) continue;
            VantoLog::error(fmt::format("{}{}  path :{}", complaint, entry.ABName, entry.Path));
        }
    };
    add(config.BaseABList, "BaseABList重复资源:");
    add(config.DynamicABList, "DynamicABList重复资源:");
}

void ResourcesManager::LoadBundleManifest() {
    try {
        nlohmann::json::parse(ReadOnce(MANIFEST_BUNDLE, MANIFEST_ASSET)->bytes).get_to(_abManifest);
    } catch (const std::exception& failure) {
        _bundleNameDic.clear();  // half started, it must serve nothing
        throw AssetError(MANIFEST_BUNDLE, failure.what());
    }
}

void ResourcesManager::PrestrainInit() {
    const auto park = [](SceneObject& instance) { TemplateLoad::Instance().UnLoad(&instance, false); };
    for (const auto& row : Vantoro::Init().TableData->PrestrainConfigs.PrestrainConfig) {
        if (row.BundlePath.empty()) continue;
        TemplateLoad::Instance().LoadAsync(row.BundlePath, {this, park}, row.PoolTimer, LoadResPriority::RES_SLOW);
    }
}

std::shared_ptr<const TextAsset> ResourcesManager::ReadOnce(const std::string& bundleName,
                                                            const std::string& assetName) const {
    const auto bundle = LoadASEBundle(bundleName);
    auto asset = std::dynamic_pointer_cast<const TextAsset>(bundle ? bundle->LoadAsset(assetName) : nullptr);
    if (!asset) throw AssetError((ABPath / bundleName).string(), "cannot read " + assetName);
    return asset;
}

std::unique_ptr<Bundle> ResourcesManager::LoadASEBundle(const std::string& bundleName) const {
    try {
        // Names come from downloaded files, and must not lead out of the folder.
        if (!files::IsPlainName(bundleName)) throw AssetError(bundleName, "not the name of a bundle");
        auto bytes = ABEncryption::Instance().DecryptionFile(ABPath / bundleName);
        if (!bytes) throw AssetError(bundleName, "the bundle is missing");
        return std::make_unique<Bundle>(Archive(bundleName, std::move(*bytes)));
    } catch (const AssetError& failure) {
        VantoLog::error(failure.what());
        return nullptr;
    }
}

AssetPtr ResourcesManager::LoadResource(const std::string& path, bool (*isWanted)(const Asset&)) {
    const auto entry = _bundleNameDic.find(path);
    if (entry == _bundleNameDic.end()) {
        VantoLog::error("不存在指定资源:" + path);
        return nullptr;
    }
    auto lease = TakeLease(entry->second);
    auto asset = lease.empty() ? nullptr : _loadedBundle[lease.front()].ObjBundle->LoadAsset(path);
    if (!asset || !isWanted(*asset)) {
        ReturnLease(lease);
        return nullptr;
    }
    _leasesByPath.emplace(path, std::move(lease));
    return asset;
}

void ResourcesManager::ReleaseUnLoad(const std::string& path) {
    const auto held = _leasesByPath.extract(path);
    held ? ReturnLease(held.mapped()) : VantoLog::error("非法卸载资源,路径为:" + path);
}

Bundle* ResourcesManager::LoadBundle(const std::string& bundleName) {
    return TakeLease(bundleName).empty() ? nullptr : _loadedBundle[bundleName].ObjBundle.get();
}

ResourcesManager::Lease ResourcesManager::TakeLease(const std::string& bundleName) {
    if (!AddReference(bundleName)) return {};
    Lease lease{bundleName};
    for (const auto& dependency : _abManifest[bundleName]) {
        if (AddReference(dependency)) {
            lease.push_back(dependency);
        } else {
            VantoLog::error(
                fmt::format("当前加载资源:{}  依赖地址:{}{}  为空!", bundleName, ABPath.string(), dependency));
        }
    }
    return lease;
}

bool ResourcesManager::AddReference(const std::string& bundleName) {
    if (!_loadedBundle.contains(bundleName)) {
        auto bundle = LoadASEBundle(bundleName);
        if (!bundle) return false;
        _loadedBundle[bundleName].ObjBundle = std::move(bundle);
    }
    ++_loadedBundle[bundleName].RefCount;
    return true;
}

void ResourcesManager::ReturnLease(const Lease& lease) {
    for (const auto& bundleName : lease) {
        auto& held = _loadedBundle.at(bundleName);
        if (--held.RefCount > 0) continue;
        if (!held.ObjBundle) {
            VantoLog::error("想要卸载的:" + bundleName + "bundle为空！可能是加载时候未加载出来，会导致引用卸载问题");
        }
        _loadedBundle.erase(bundleName);
    }
}

std::map<std::string, int> ResourcesManager::OpenBundles() const {
    std::map<std::string, int> counts;
    for (const auto& [name, item] : _loadedBundle) counts[name] = item.RefCount;
    return counts;
}

bool ResourcesManager::AsyncLoadResource(const std::string& path, LoadCallback callBack, bool isSprite,
                                         LoadResPriority priority) {
    if (!_bundleNameDic.contains(path)) {
        VantoLog::error("当前要加载的bundle路径不存在!");
        return false;
    }
    auto& queue = m_LoadingAssetList.at(static_cast<int>(priority));
    if (!m_LoadingAssetCallBackDic.try_emplace(path, std::move(callBack), isSprite).second) {
        VantoLog::error("AsyncLoadResource 出现加载相同资源  path:" + path);
        return false;
    }
    queue.push_back(path);
    return true;
}

// One load is in flight at a time and completes on the frame after it began, so that a request queued by a callback
// is never answered in the frame that queued it. A pass serves the requests of the two higher priorities as they come
// and ends after a slow one; a callback that ends the routine's share of a frame gives the frame back at once.
Routine ResourcesManager::AsyncLoadRoutine() {
    const auto spent = [](WallClock::TimePoint since) { return WallClock::Now() - since > MAXLOADRESTIME; };
    auto lastYiledTime = WallClock::Now();
    for (;;) {
        bool haveYield = false;
        for (int i = 0; i < static_cast<int>(LoadResPriority::RES_NUM);) {
            if (!m_LoadingAssetList[static_cast<int>(LoadResPriority::RES_HIGHT)].empty()) {
                i = static_cast<int>(LoadResPriority::RES_HIGHT);
            } else if (!m_LoadingAssetList[static_cast<int>(LoadResPriority::RES_MIDDLE)].empty()) {
                i = static_cast<int>(LoadResPriority::RES_MIDDLE);
            }
            auto& queue = m_LoadingAssetList[i];
            if (queue.empty()) {
                ++i;
                continue;
            }
            const std::string path = std::move(queue.front());
            queue.pop_front();
            // Guarded like the callback: a load that throws is a load that failed, and the routine must outlive it.
            AssetPtr asset;
            console::Guard("an asynchronous load", [&] {
                asset = m_LoadingAssetCallBackDic.at(path).IsSprite ? LoadResource<Texture>(path) : LoadResource(path);
            });
            co_await NextFrame();
            lastYiledTime = WallClock::Now();
            console::Guard("a loaded asset's callback", [&] { Serve(path, asset); });
            if (spent(lastYiledTime)) {
                co_await NextFrame();
                lastYiledTime = WallClock::Now();
                haveYield = true;
            }
            ++i;
        }
        if (haveYield && !spent(lastYiledTime)) continue;
        lastYiledTime = WallClock::Now();
        co_await NextFrame();
    }
}

void ResourcesManager::Serve(const std::string& path, const AssetPtr& asset) {
    // Taken off before the call, so that the callback may ask for the same path again.
    const auto request = std::move(m_LoadingAssetCallBackDic.extract(path).mapped());
    if (request.CallBack) request.CallBack(asset, path);
}

void ResourcesManager::Update() {
    _timer += Time::Delta();
    if (_timer < CLEARTIMER) return;
    _timer = 0;
    _clearCount = TemplateLoad::Instance().RegularlyCleaned();
    VantoLog::Debug(fmt::format("清理对象池无用对象  Count:{}", _clearCount));
}

}  // namespace vantoro
