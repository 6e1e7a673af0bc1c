#pragma once

#include <unordered_map>

#include "framework/core/ecs/system.h"
#include "world/components/character_model_com.h"

namespace vantoro {

/// Gives every avatar the body of its model, from the light template that the character model table names, and
/// builds it anew when the model changes. A body whose template fails to load is tried again on the next frame; a
/// model that the table does not know is logged once and gives no body until the avatar's model changes. The body of a
/// busy avatar is drawn half see-through. Owned by the world of a space; main thread.
class PeopleModelBehavior final : public BaseBehavior {
public:
    /// Minutes that a parked body waits in the pool for another avatar of its model.
    static constexpr int BODY_STAY_MINUTES = 5;
    static constexpr float TRANSPARENT_OPACITY = 0.5f;

    bool IsCareEntity(const IEntity& entity) const override;
    void Update(const EntitySet& entities) override;

    /// The body, at rest at the root's feet; null when it cannot be made. Logs a model that has no row.
    static SceneObject* CreationBody(SceneObject& root, int bodyID);

private:
    bool NeedsBody(const IEntity& entity, const CharacterModelCom& model) const;
    void RebuildBody(const IEntity& entity, CharacterModelCom& model);
    static void ShowModelState(CharacterModelCom& model);

    /// By entity id, the model that had no row when it was last asked for.
    std::unordered_map<int, int> _unknownModels;
};

}  // namespace vantoro
