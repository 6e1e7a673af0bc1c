#pragma once

#include "engine/scene/component.h"

namespace vantoro {

/// On the volume around the pitch: the own avatar walking in or out of it is a notice to the pitch.
class FootBallEnterTrigger final : public Behaviour {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace vantoro
