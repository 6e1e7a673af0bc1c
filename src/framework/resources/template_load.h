#pragma once

#include <chrono>
#include <unordered_map>
#include <vector>

#include "engine/scene/template.h"
#include "framework/resources/resources_manager.h"

namespace vantoro {

/// Makes instances of templates. Those from the bundles are pooled, and a template stays loaded while any instance of
/// it exists. Failures are logged and give null. Main thread.
///
///     auto* ball = TemplateLoad::Instance().Loads("world/ball.glb");
///     TemplateLoad::Instance().UnLoad(ball, false);  // parked for the next Loads
class TemplateLoad : public Singleton<TemplateLoad> {
public:
    static constexpr int DEFAULT_STAY_MINUTES = 5;

    /// Parked instances wait under `poolRoot`.
    void Init(SceneObject& poolRoot) {
        _poolRoot = &poolRoot;
        poolRoot.SetChildrenUnordered();
    }
    /// Forgets every instance. The templates stay loaded.
    void Colse();

    /// From the bundles: the oldest parked instance, still under the pool's root, or a new one.
    SceneObject* Loads(const std::string& path, int stayTimer = DEFAULT_STAY_MINUTES);
    /// Answers at once when the template is loaded. After a failure the callback is not called.
    void LoadAsync(const std::string& path, Callback<SceneObject&> callBack, int stayTimer, LoadResPriority priority);
    /// For an instance from the bundles, and no other: destroys it, or parks it.
    void UnLoad(SceneObject* obj, bool isDestory) { isDestory ? ReleaseUnLoad(obj) : FakeUnLoad(obj); }
    void FakeUnLoad(SceneObject* obj);
    void ReleaseUnLoad(SceneObject* obj);
    /// Destroys the instances that have been parked for their whole stay, and counts them.
    int RegularlyCleaned();

    /// From a template that the caller holds, or a built-in one; not pooled. The pose applies only with a parent.
    /// A UI item stays where its template places it.
    SceneObject* Load(const TemplatePtr& source, SceneObject* parent = nullptr, Vec3 pos = Vec3(0),
                      Quat rotation = NO_ROTATION);
    SceneObject* Load(const std::string& path, SceneObject* parent = nullptr, Vec3 pos = Vec3(0),
                      Quat rotation = NO_ROTATION);
    /// For an object from `Load`.
    void UnLoad(SceneObject* obj);

private:
    class Membership;

    struct ObjPoolItem {
        Ref<SceneObject> Obj;
        /// Minutes.
        int StayTimer = DEFAULT_STAY_MINUTES;
        std::chrono::sys_seconds FreeTimer;
        bool parked = false;
    };

    /// By instance id, which is also the order of creation. Flat and hashed rather than sorted trees: a crowd parks and
    /// takes a thousand instances at a time, and a walk down a tree of that size misses the cache at every step.
    struct Pool {
        TemplatePtr source;
        std::unordered_map<int, ObjPoolItem> items;
        /// A min-heap of the parked instances' ids, the oldest first, each once: an id is in it exactly while its
        /// item is `parked`. An id whose instance has left the pool stays until it comes up, and is passed over then.
        std::vector<int> free;
    };

    void OnLoadComplete(const AssetPtr& asset, const std::string& path);
    SceneObject* TakeParked(Pool& pool, int stayTimer);
    SceneObject* AddInstance(const std::string& path, int stayTimer);
    /// Null for an object that no pool holds.
    Pool* PoolOf(const SceneObject* obj);
    void Drop(const SceneObject& obj);
    void ReleaseIfUnused(const std::string& path);

    std::unordered_map<std::string, Pool> _templatesPoolDic;
    std::unordered_map<int, std::string> _pathByInstance;
    std::unordered_map<std::string, std::vector<Callback<SceneObject&>>> assetCallBackDic;
    Ref<SceneObject> _poolRoot;
};

}  // namespace vantoro
