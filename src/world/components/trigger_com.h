#pragma once

#include <map>

#include "framework/core/ecs/entity.h"

namespace vantoro {

/// Which volume of each physics layer an avatar stands in, as its motion detection last saw it. On every avatar.
struct TriggerCom final : IComponent {
    struct TriggerObjInfo {
        /// Inside a volume of the layer, and its enter action has run.
        bool IsTrigger = false;
        Ref<SceneObject> ColliderObj;
    };

    void Reset() override { IsTriggerDic.clear(); }

    /// Whether `curObj` is the volume on record. A record whose volume is gone, or that has none, takes `curObj`
    /// first. False for a layer without a record.
    bool IsSameObj(int layer, SceneObject& curObj);
    /// Makes a record, outside any volume, for a layer that has none.
    bool IsTriggers(int layer);
    void ChangTrigger(int layer, bool isTrigger, SceneObject* colliderObj);

    std::map<int, TriggerObjInfo> IsTriggerDic;
};

}  // namespace vantoro
