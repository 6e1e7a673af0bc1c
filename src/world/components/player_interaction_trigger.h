#pragma once

#include "engine/scene/component.h"

namespace vantoro {

/// The kinds of point of interest that offer a button.
enum class InteractionObj { Nil = 0, FootBall = 1, Celebrity = 2, Chair = 3 };

/// A volume at a point of interest: while the own avatar stands in it, a button over the point offers what can be
/// done there. Fields: `_interactionObj`, the kind; `_isEnter`, at the pitch, whether it is the way on (true) or off;
/// `_point`, the node over which the button shows.
class PlayerInteractionTrigger final : public Behaviour {
private:
    void Configure(const Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    InteractionObj _interactionObj = InteractionObj::Nil;
    bool _isEnter = false;
    Ref<SceneObject> _point;
};

}  // namespace vantoro
