/*
 * Looks up the canvas by name in each tent's object tree and copies TentCom to the plate on it. No
 * result is kept between steps, so a canvas that appears later, with a model loaded after the
 * tent, is found on the next step.
 */
#include "world/systems/tent_behavior.h"

#include "world/components/tent_com.h"
#include "world/screens/tent_info_ui.h"

namespace vantoro {

bool TentBehavior::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<TentCom>();
}

void TentBehavior::StepUpdate(const EntitySet& entities) {
    for (auto& entity : entities) {
        auto* canvas = GetTentCanvasObj(entity.GetSceneObject(), TENT_CANVAS);
        auto* plate = canvas ? canvas->GetComponent<TentInfoUI>() : nullptr;
        if (!plate) continue;
        const auto& tent = *entity.GetComponent<TentCom>();
        // An empty owner name is what marks a tent as free.
        if (tent.tentOnwerName.empty()) {
            plate->SetShowState(false);
            continue;
        }
        plate->SetShowState(true);
        plate->SetTentInfo(tent.tentOwnerModelID, tent.tentName, tent.tentOnwerName, tent.tentNumNow, tent.starCreate);
    }
}

SceneObject* TentBehavior::GetTentCanvasObj(SceneObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (auto* child : root.Children()) {
        if (auto* found = GetTentCanvasObj(*child, name)) return found;
    }
    // Null only after the whole subtree has been searched.
    return nullptr;
}

}  // namespace vantoro
