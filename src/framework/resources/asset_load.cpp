#include "framework/resources/asset_load.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/io/built_in.h"
#include "framework/core/log/vanto_log.h"

namespace vantoro {

void AssetLoad::Close() {
    _assetItemDic.clear();
    _assetAsyncCallBackDic.clear();
    _assetDic.clear();
}

AssetPtr AssetLoad::LoadBuiltIn(const std::string& path, bool (*isWanted)(const AssetPtr&)) {
    if (auto asset = builtin::LoadAsset(path); isWanted(asset)) return asset;
    VantoLog::error(path.empty() ? "加载资源地址为空!" : "资源加载失败 path:" + path);
    return nullptr;
}

AssetPtr AssetLoad::LoadCounted(const std::string& path, bool (*isWanted)(const AssetPtr&)) {
    AssetPtr asset;
    if (const auto cached = _assetItemDic.find(path); cached != _assetItemDic.end()) {
        ++cached->second.RefCount;
        asset = cached->second.Obj;
    } else if (ResourcesManager::Instance && (asset = ResourcesManager::Instance->LoadResource(path))) {
        Keep(asset, path);
    }
    if (isWanted(asset)) return asset;
    if (asset) Release(path);
    VantoLog::error("加载失败，path:" + path);
    return nullptr;
}

void AssetLoad::LoadAssetAsync(const std::string& path, Callback<const AssetPtr&> callBack, bool isSprite,
                               LoadResPriority priority) {
    if (!callBack) return VantoLog::error("调用LoadAssetAsync错误，没有传入回调!");
    if (_assetAsyncCallBackDic.contains(path)) return _assetAsyncCallBackDic[path].push_back(std::move(callBack));
    if (_assetItemDic.contains(path)) return callBack(LoadAsset<Asset>(path));

    _assetAsyncCallBackDic[path].push_back(std::move(callBack));
    const auto& manager = ResourcesManager::Instance;
    if (!manager || !manager->AsyncLoadResource(path, {this, &AssetLoad::OnLoadComplete}, isSprite, priority)) {
        OnLoadComplete(nullptr, path);
    }
}

void AssetLoad::OnLoadComplete(const AssetPtr& asset, const std::string& path) {
    const auto waiting = _assetAsyncCallBackDic.extract(path);
    if (!asset) return VantoLog::error("AssetLoader加载失败，path:" + path);
    // This use lasts while the callbacks run, so that the first one's unload does not close the bundle on the next.
    Keep(asset, path);
    if (waiting) {
        for (const auto& callBack : waiting.mapped()) {
            if (callBack) console::Guard("a loaded asset's callback", [&] { callBack(LoadAsset<Asset>(path)); });
        }
    } else {
        VantoLog::error("AssetLoader回调缓存有误，path:" + path);
    }
    Release(path);
}

void AssetLoad::Keep(const AssetPtr& asset, const std::string& path) {
    const auto [item, isNew] = _assetItemDic.try_emplace(path, asset);
    ++item->second.RefCount;
    _assetDic[item->second.Obj.get()] = path;
    if (!isNew) ResourcesManager::Instance->ReleaseUnLoad(path);  // a synchronous load came first and holds one
}

void AssetLoad::UnLoadAsset(const AssetPtr& asset) {
    const auto entry = _assetDic.find(asset.get());
    if (entry == _assetDic.end()) return;
    const std::string path = entry->second;
    VantoLog::Debug(fmt::format("卸载资源  路径:{}  引用计数:{}", path, _assetItemDic[path].RefCount - 1));
    Release(path);
}

void AssetLoad::Release(const std::string& path) {
    const auto item = _assetItemDic.find(path);
    if (item == _assetItemDic.end() || --item->second.RefCount > 0) return;
    _assetDic.erase(item->second.Obj.get());
    _assetItemDic.erase(item);
    ResourcesManager::Instance->ReleaseUnLoad(path);
}

}  // namespace vantoro
