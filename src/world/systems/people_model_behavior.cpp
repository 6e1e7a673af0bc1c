#include "world/systems/people_model_behavior.h"

#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "world/components/character_model_com.h"

namespace vantoro {

bool PeopleModelBehavior::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<CharacterModelCom>();
}

void PeopleModelBehavior::Update(const EntitySet& entities) {
    for (auto& entity : entities) {
        auto& model = *entity.GetComponent<CharacterModelCom>();
        const bool hasBody = model.body && !model.body->IsDying();
        if (hasBody && !model.IsNeedReload) continue;
        const auto unknown = _unknownModels.find(entity.EntityID());
        if (!model.IsNeedReload && unknown != _unknownModels.end() && unknown->second == model.bodyID) continue;

        if (hasBody) TemplateLoad::Instance().UnLoad(model.body.Get(), true);
        model.body = CreationBody(entity.GetSceneObject(), model.bodyID);
        model.IsNeedReload = false;
        if (Vantoro::Init().TableData->CharacterModelConfigs().Get(model.bodyID)) {
            _unknownModels.erase(entity.EntityID());
        } else {
            _unknownModels[entity.EntityID()] = model.bodyID;
        }
    }
}

SceneObject* PeopleModelBehavior::CreationBody(SceneObject& root, int bodyID) {
    const auto* row = Vantoro::Init().TableData->CharacterModelConfigs().Get(bodyID);
    // A user who has not made an avatar yet has model 0, so this is no error.
    if (!row) {
        VantoLog::Debug("没有这个人物模型: " + std::to_string(bodyID));
        return nullptr;
    }
    auto* body = TemplateLoad::Instance().Loads(row->precisionLowPath, BODY_STAY_MINUTES);
    if (!body) return nullptr;
    body->SetParent(&root);
    body->SetLocalPose(Vec3(0), NO_ROTATION, body->LocalScale());
    return body;
}

}  // namespace vantoro
