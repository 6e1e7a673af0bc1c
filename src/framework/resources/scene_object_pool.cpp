#include "framework/resources/scene_object_pool.h"

#include "engine/io/built_in.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"

namespace vantoro {

SceneObject& SceneObjectPool::InstObj(const TemplatePtr& source, Vec3 position, Quat rotation, SceneObject* parent) {
    auto& parked = _sceneObjectPool[source];
    std::erase_if(parked, [](const Ref<SceneObject>& obj) { return !obj || obj->IsDying(); });
    if (parked.empty()) parked.emplace_back(&source->Instantiate(parent))->AddComponent<ObjectInfo>(source);
    SceneObject& obj = *parked.back();
    parked.pop_back();
    if (parent) obj.SetParent(parent);
    obj.SetLocalPose(position, rotation, obj.LocalScale());
    obj.SetActive(true);
    return obj;
}

void SceneObjectPool::DestroyObj(SceneObject* obj) {
    if (!obj || Vantoro::Init().IsQuit) return;
    const auto* info = obj->GetComponent<ObjectInfo>();
    if (!info) return obj->Destroy();
    obj->SetActive(false);
    obj->SetParent(&Object());
    auto& parked = _sceneObjectPool[info->originalID];
    if (std::ranges::find(parked, Ref(obj)) == parked.end()) parked.emplace_back(obj);
}

SceneObject* AssetMgr::LoadAsset(const std::string& assetId, Quat rot, SceneObject* parent, Vec3 pos) {
    auto& source = objPool[assetId];
    if (!source) source = builtin::Load<Template>(assetId);
    if (source) return &Vantoro::Init().sceneObjectPool->InstObj(source, pos, rot, parent);
    VantoLog::error(assetId.empty() ? "Asset:" + assetId + " path is empty!" : "Asset load error! path: " + assetId);
    return nullptr;
}

void AssetMgr::DestroyObj(SceneObject* obj) {
    Vantoro::Init().sceneObjectPool->DestroyObj(obj);
}

}  // namespace vantoro
