/*
 * Keeps the body object of each CharacterModelCom in step with its model id and its opacity state.
 * On each update NeedsBody decides, RebuildBody swaps the body, and ShowModelState then adjusts
 * the opacity, in that order, so that a new body gets its opacity in the same frame.
 * _unknownModels links the first two by remembering which lookups are pointless to repeat.
 */
#include "world/systems/people_model_behavior.h"

#include <utility>

#include "engine/render/mesh_renderer.h"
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
        if (NeedsBody(entity, model)) RebuildBody(entity, model);
        ShowModelState(model);
    }
}

bool PeopleModelBehavior::NeedsBody(const IEntity& entity, const CharacterModelCom& model) const {
    // A requested reload wins over both a living body and a remembered unknown model.
    if (model.IsNeedReload) return true;
    // A changed bodyID alone does not replace a living body; IsNeedReload has to be set for that.
    if (model.body && !model.body->IsDying()) return false;
    // If entity 7 has model 99 without a row, 7 maps to 99 and the answer stays false; once its
    // model becomes 3, the ids differ and a body is tried again.
    const auto unknown = _unknownModels.find(entity.EntityID());
    return unknown == _unknownModels.end() || unknown->second != model.bodyID;
}

void PeopleModelBehavior::RebuildBody(const IEntity& entity, CharacterModelCom& model) {
    if (model.body && !model.body->IsDying()) TemplateLoad::Instance().UnLoad(model.body.Get(), true);
    model.body = CreationBody(entity.GetSceneObject(), model.bodyID);
    // Cleared even if no body came out. The retry then rests on the null body, as long as the
    // model has a row.
    model.IsNeedReload = false;
    // Forgets the opacity shown by the old body, so that ShowModelState applies it to the new one.
    model.bodyShows.reset();
    if (Vantoro::Init().TableData->CharacterModelConfigs().Get(model.bodyID)) {
        _unknownModels.erase(entity.EntityID());
    } else {
        _unknownModels[entity.EntityID()] = model.bodyID;
    }
}

void PeopleModelBehavior::ShowModelState(CharacterModelCom& model) {
    if (!model.body || model.body->IsDying()) return;
    // A body from the pool may still be see-through from the avatar that wore it before.
    if (std::exchange(model.bodyShows, model.ModelState) == model.ModelState) return;
    const bool seeThrough = model.ModelState == CharacterModelCom::ModelStateEnum::Transparent;
    MeshRenderer::SetOpacityOfTree(*model.body, seeThrough ? TRANSPARENT_OPACITY : 1);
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
    // Position and rotation are reset relative to the new parent, while the scale that the body
    // came with is kept.
    body->SetLocalPose(Vec3(0), NO_ROTATION, body->LocalScale());
    return body;
}

}  // namespace vantoro
