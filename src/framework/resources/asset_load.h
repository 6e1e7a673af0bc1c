#pragma once

#include <unordered_map>
#include <vector>

#include "engine/ui/texture.h"
#include "framework/resources/resources_manager.h"

namespace vantoro {

/// The cache of assets that most code loads through. Failures are logged and give null. Main thread.
///
///     _picture.SetTexture(AssetLoad::Instance().LoadAsset<Texture>(style.ShowTexPath));
class AssetLoad : public Singleton<AssetLoad> {
public:
    void Init() {}
    /// Forgets everything, and leaves the bundles open.
    void Close();

    /// From the built-in files; not counted.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& path) {
        return std::static_pointer_cast<const T>(LoadBuiltIn(path, Is<T>));
    }

    /// From the bundles. Each load counts until its `UnLoadAsset`.
    template <class T>
    std::shared_ptr<const T> LoadAsset(const std::string& path) {
        return std::static_pointer_cast<const T>(LoadCounted(path, Is<T>));
    }
    /// A cached asset is handed over at once. After a failure the callback is not called.
    void LoadAssetAsync(const std::string& path, Callback<const AssetPtr&> callBack, bool isSprite,
                        LoadResPriority priority);
    void UnLoadAsset(const AssetPtr& asset);
    void UnLoad(SceneObject& obj) { obj.Destroy(); }

private:
    struct ObjAssetItem {
        AssetPtr Obj;
        int RefCount = 0;
    };

    template <class T>
    static bool Is(const AssetPtr& asset) {
        return dynamic_cast<const T*>(asset.get());
    }

    AssetPtr LoadBuiltIn(const std::string& path, bool (*isWanted)(const AssetPtr&));
    AssetPtr LoadCounted(const std::string& path, bool (*isWanted)(const AssetPtr&));
    void OnLoadComplete(const AssetPtr& asset, const std::string& path);
    /// Takes over the bundle reference of a fresh load, and counts one use.
    void Keep(const AssetPtr& asset, const std::string& path);
    void Release(const std::string& path);

    std::unordered_map<std::string, ObjAssetItem> _assetItemDic;
    std::unordered_map<std::string, std::vector<Callback<const AssetPtr&>>> _assetAsyncCallBackDic;
    std::unordered_map<const Asset*, std::string> _assetDic;
};

}  // namespace vantoro
