/*
 * Works from the state of each PropModelCom: a missing model or a set IsNeedReload means work, and
 * a finished prop costs one check a step. StepUpdate drops the old model, has CreationPropObj load
 * and place the new one under the entity's object, and then passes a bench to BenchTypeObjectSet.
 */
#include "world/systems/prop_model_behavior.h"

#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "world/components/interaction_info_com.h"
#include "world/components/prop_model_com.h"

namespace vantoro {
namespace {

constexpr int PROP_STAY_MINUTES = 5;

}  // namespace

bool PropModelBehavior::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<PropModelCom>();
}

void PropModelBehavior::StepUpdate(const EntitySet& entities) {
    for (auto& entity : entities) {
        auto& prop = *entity.GetComponent<PropModelCom>();
        if (prop.propModelObj && !prop.IsNeedReload) continue;
        // Unloaded before the pointer is replaced, since afterwards nothing here would still refer
        // to the old model.
        if (prop.propModelObj) TemplateLoad::Instance().UnLoad(prop.propModelObj.Get(), true);
        prop.propModelObj = CreationPropObj(prop, entity.GetSceneObject());
        // Cleared even when the load failed; the null model alone brings the prop back on the next
        // step.
        prop.IsNeedReload = false;
        if (prop.propType == PropType::Bench && prop.propModelObj) BenchTypeObjectSet(entity, *prop.propModelObj);
    }
}

SceneObject* PropModelBehavior::CreationPropObj(const PropModelCom& propModelCom, SceneObject& root) {
    const auto path =
        Vantoro::Init().TableData->ReedPropConfigPath(static_cast<int>(propModelCom.propType), propModelCom.style);
    if (!path) {
        VantoLog::error("获取的道具路径失败！");
        return nullptr;
    }
    auto* model = TemplateLoad::Instance().Loads(*path, PROP_STAY_MINUTES);
    if (!model) return nullptr;
    model->SetParent(&root);
    // Position and rotation are reset to the parent's, while the model keeps the scale it was
    // loaded with.
    model->SetLocalPose(Vec3(0), NO_ROTATION, model->LocalScale());
    return model;
}

void PropModelBehavior::BenchTypeObjectSet(const IEntity& entity, SceneObject& obj) {
    auto* seat = entity.GetComponent<InteractionInfoCom>();
    auto* seatData = obj.GetComponent<ObjectInteractionInfo>();
    if (!seat || !seatData) return;
    seat->PointInfo = seatData;
    auto& interactions = *seatData->objectInteractions;
    interactions.ID = seat->ID;
    interactions.IsChat = seat->InteractionThing.ischat();
    interactions.Style = static_cast<InteractionStyle>(seat->InteractionThing.normal().style());
}

}  // namespace vantoro
