/*
 * Creates scene objects from templates and recycles those that come from the bundles. A pool per
 * path owns one load reference to its template, and a second map leads from an instance's id back
 * to that path. Loads and LoadAsync take a parked instance or add a new one, FakeUnLoad parks it,
 * and RegularlyCleaned destroys those parked too long. Every removal goes through Drop, which
 * gives the template back with its last instance. The Load overloads bypass the pools.
 */
#include "framework/resources/template_load.h"

#include <algorithm>
#include <functional>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/io/built_in.h"
#include "framework/core/log/vanto_log.h"

namespace vantoro {
namespace {

SceneObject* Instantiate(const Template& source, SceneObject* parent) {
    try {
        return &source.Instantiate(parent);
    } catch (const AssetError& failure) {
        VantoLog::error(failure.what());
        return nullptr;
    }
}

std::chrono::sys_seconds Now() {
    return std::chrono::floor<std::chrono::seconds>(WallClock::Now());
}

}  // namespace

/// Takes an instance off its pool's list however it is destroyed: with its parent, or with the scene.
class TemplateLoad::Membership final : public Component {
    // After ReleaseUnLoad the id may have gone already; Drop then finds no pool and does nothing.
    void OnDestroy() override { Instance().Drop(Object()); }
};

void TemplateLoad::Colse() {
    // Assigning a fresh Pool empties the items and the heap but keeps the source. With the ids
    // cleared as well, an old instance destroyed later no longer affects its pool.
    for (auto& [path, pool] : _templatesPoolDic) pool = {.source = pool.source};
    _pathByInstance.clear();
}

SceneObject* TemplateLoad::Loads(const std::string& path, int stayTimer) {
    if (!_templatesPoolDic.contains(path)) {
        const auto& manager = ResourcesManager::Instance;
        auto source = manager ? manager->LoadResource<Template>(path) : nullptr;
        if (!source) {
            VantoLog::error("加载失败，path:" + path);
            return nullptr;
        }
        _templatesPoolDic[path].source = std::move(source);
    }
    auto* parked = TakeParked(_templatesPoolDic[path], stayTimer);
    return parked ? parked : AddInstance(path, stayTimer);
}

void TemplateLoad::LoadAsync(const std::string& path, Callback<SceneObject&> callBack, int stayTimer,
                             LoadResPriority priority) {
    if (!callBack) return VantoLog::error("调用LoadAsync错误，没有传入回调!");
    // A load of this path is under way, so the callback joins its list and no second request is
    // made.
    if (assetCallBackDic.contains(path)) return assetCallBackDic[path].push_back(std::move(callBack));
    if (_templatesPoolDic.contains(path)) {
        if (auto* instance = Loads(path, stayTimer)) callBack(*instance);
        return;
    }
    assetCallBackDic[path].push_back(std::move(callBack));
    const auto& manager = ResourcesManager::Instance;
    if (!manager || !manager->AsyncLoadResource(path, {this, &TemplateLoad::OnLoadComplete}, false, priority)) {
        // Reports a request that could not start as a failed load. This also removes the waiting
        // list; if it stayed, later calls for the path would join it and never be answered.
        OnLoadComplete(nullptr, path);
    }
}

void TemplateLoad::OnLoadComplete(const AssetPtr& asset, const std::string& path) {
    // Taken out of the map before any callback runs, so a callback that asks for the same path
    // again cannot grow the list being walked.
    const auto waiting = assetCallBackDic.extract(path);
    if (!std::dynamic_pointer_cast<const Template>(asset)) {
        VantoLog::error("加载失败，path:" + path);
    } else if (!waiting) {
        VantoLog::error("AssetLoader回调缓存有误，path:" + path);
    } else {
        // Each waiter gets its own instance. With three waiters and no pool yet, the first goes
        // through Loads, which creates the pool, and the others through AddInstance while that
        // pool lasts.
        for (const auto& callBack : waiting.mapped()) {
            if (!callBack) continue;
            // The pool takes a bundle reference of its own, unless it has one: the queue's keeps this quick.
            auto* instance = _templatesPoolDic.contains(path) ? AddInstance(path, DEFAULT_STAY_MINUTES) : Loads(path);
            if (instance) console::Guard("a loaded template's callback", [&] { callBack(*instance); });
        }
    }
    if (asset) ResourcesManager::Instance->ReleaseUnLoad(path);
}

SceneObject* TemplateLoad::TakeParked(Pool& pool, int stayTimer) {
    while (!pool.free.empty()) {
        // Moves the smallest id to the back, where it can be popped. With ids 3, 5 and 8 parked
        // and 3 since destroyed, the first turn discards 3 and the second returns 5.
        std::ranges::pop_heap(pool.free, std::greater<>());
        const auto found = pool.items.find(pool.free.back());
        pool.free.pop_back();
        if (found == pool.items.end()) continue;
        auto& item = found->second;
        item.parked = false;
        auto* obj = item.Obj.Get();
        if (obj->IsDying()) continue;
        item.StayTimer = stayTimer;
        obj->SetActive(true);
        return obj;
    }
    return nullptr;
}

SceneObject* TemplateLoad::AddInstance(const std::string& path, int stayTimer) {
    const auto source = _templatesPoolDic.at(path).source;
    auto* obj = Instantiate(*source, nullptr);
    if (!obj) {
        // Loads may have created this pool a moment ago. Without an instance nothing would later
        // trigger its release, so it is given back here.
        ReleaseIfUnused(path);
        return nullptr;
    }
    // Both maps are filled before Membership is attached, since its OnDestroy relies on them to
    // find the pool.
    _templatesPoolDic.at(path).items[obj->InstanceId()] = {.Obj = obj, .StayTimer = stayTimer};
    _pathByInstance[obj->InstanceId()] = path;
    obj->AddComponent<Membership>();
    return obj;
}

TemplateLoad::Pool* TemplateLoad::PoolOf(const SceneObject* obj) {
    const auto path = obj ? _pathByInstance.find(obj->InstanceId()) : _pathByInstance.end();
    // The lookup by path cannot miss: a pool is erased only when it has no items, and an item's id
    // leaves both maps together.
    return path == _pathByInstance.end() ? nullptr : &_templatesPoolDic.at(path->second);
}

void TemplateLoad::FakeUnLoad(SceneObject* obj) {
    auto* pool = PoolOf(obj);
    if (!pool || obj->IsDying()) return;
    auto& item = pool->items.at(obj->InstanceId());
    // Parked already: its id is in the heap once, and a second one would hand it out, or sweep it, twice.
    if (!std::exchange(item.parked, true)) {
        pool->free.push_back(obj->InstanceId());
        std::ranges::push_heap(pool->free, std::greater<>());
    }
    // Set on a repeated call too, so parking an instance again restarts its stay.
    item.FreeTimer = Now();
    obj->SetActive(false);
    obj->SetParent(_poolRoot.Get());
}

void TemplateLoad::ReleaseUnLoad(SceneObject* obj) {
    if (!PoolOf(obj)) return;
    obj->Destroy();
    // Dropped here as well as in OnDestroy, so the pool's books are right on return whenever the
    // destruction itself takes place.
    Drop(*obj);
}

void TemplateLoad::Drop(const SceneObject& obj) {
    auto* pool = PoolOf(&obj);
    if (!pool) return;
    pool->items.erase(obj.InstanceId());
    // The item must go first, or the pool would not look empty. The extracted node keeps the path
    // string alive through the release.
    ReleaseIfUnused(_pathByInstance.extract(obj.InstanceId()).mapped());
}

void TemplateLoad::ReleaseIfUnused(const std::string& path) {
    if (!_templatesPoolDic.at(path).items.empty()) return;
    _templatesPoolDic.erase(path);
    ResourcesManager::Instance->ReleaseUnLoad(path);
}

int TemplateLoad::RegularlyCleaned() {
    // Collected first and destroyed after the loop, because a release erases items and perhaps the
    // whole pool, which would break the iteration.
    std::vector<SceneObject*> expired;
    for (auto& [path, pool] : _templatesPoolDic) {
        // The ids of those that have left go, and the rest are swept oldest first.
        std::erase_if(pool.free, [&pool](int id) { return !pool.items.contains(id); });
        std::ranges::sort(pool.free);
        std::vector<int> kept;
        for (const int id : pool.free) {
            const auto& item = pool.items.at(id);
            // Parked at 12:00:00 with a stay of 5, an instance expires in a sweep at 12:05:00 but
            // not at 12:04:59. A stay of 0 expires at the next sweep.
            if (Now() - item.FreeTimer >= std::chrono::minutes(item.StayTimer)) {
                expired.push_back(item.Obj.Get());
            } else {
                kept.push_back(id);
            }
        }
        pool.free = std::move(kept);  // sorted, which is a heap already
    }
    for (auto* obj : expired) ReleaseUnLoad(obj);
    return static_cast<int>(expired.size());
}

SceneObject* TemplateLoad::Load(const TemplatePtr& source, SceneObject* parent, Vec3 pos, Quat rotation) {
    if (!source) {
        VantoLog::error("加载Item为空!");
        return nullptr;
    }
    auto* obj = Instantiate(*source, parent);
    if (obj && parent) obj->SetLocalPose(pos, rotation);
    return obj;
}

SceneObject* TemplateLoad::Load(const std::string& path, SceneObject* parent, Vec3 pos, Quat rotation) {
    if (const auto source = builtin::Load<Template>(path)) return Load(source, parent, pos, rotation);
    VantoLog::error(path.empty() ? "the template path is empty" : "there is no template " + path);
    return nullptr;
}

void TemplateLoad::UnLoad(SceneObject* obj) {
    obj ? obj->Destroy() : console::Warn("Destroy Obj == null");
}

}  // namespace vantoro
