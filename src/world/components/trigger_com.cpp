/*
 * Keeps one record for each physics layer, so a new volume on a layer replaces the one before.
 */
#include "world/components/trigger_com.h"

namespace vantoro {

bool TriggerCom::IsSameObj(int layer, SceneObject& curObj) {
    const auto record = IsTriggerDic.find(layer);
    if (record == IsTriggerDic.end()) return false;
    auto& recorded = record->second.ColliderObj;
    // An object that is being destroyed can still be referenced, so it counts as gone too.
    if (!recorded || recorded->IsDying()) recorded = &curObj;
    return recorded.Get() == &curObj;
}

bool TriggerCom::IsTriggers(int layer) {
    return IsTriggerDic[layer].IsTrigger;
}

void TriggerCom::ChangTrigger(int layer, bool isTrigger, SceneObject* colliderObj) {
    IsTriggerDic[layer] = {.IsTrigger = isTrigger, .ColliderObj = colliderObj};
}

}  // namespace vantoro
