#pragma once

#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "framework/core/base_component.h"
#include "framework/core/singleton.h"

namespace vantoro {

/// Marks an object of the `SceneObjectPool` with the template it came from.
struct ObjectInfo final : Component {
    explicit ObjectInfo(TemplatePtr source) : originalID(std::move(source)) {}
    const TemplatePtr originalID;
};

/// Pools instances by template, the one parked last first. On the root object. Main thread.
class SceneObjectPool final : public BaseComponent {
public:
    SceneObject& InstObj(const TemplatePtr& source, Vec3 position, Quat rotation, SceneObject* parent);
    SceneObject& InstObj(const TemplatePtr& source, SceneObject* parent) {
        return InstObj(source, Vec3(0), NO_ROTATION, parent);
    }
    template <class T, class... Args>
    T* InstObj(const Args&... args) {
        return InstObj(args...).template GetComponent<T>();
    }

    /// Parks an object of this pool, and destroys any other.
    void DestroyObj(SceneObject* obj);

private:
    std::map<TemplatePtr, std::vector<Ref<SceneObject>>> _sceneObjectPool;
};

/// Instances of built-in templates, from the `SceneObjectPool`.
class AssetMgr : public Singleton<AssetMgr> {
public:
    SceneObject* LoadAsset(const std::string& assetId, Quat rot = NO_ROTATION, SceneObject* parent = nullptr,
                           Vec3 pos = Vec3(0));
    void DestroyObj(SceneObject* obj);

private:
    std::map<std::string, TemplatePtr> objPool;
};

}  // namespace vantoro
