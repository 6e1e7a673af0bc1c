#pragma once

#include "engine/render/particle_system.h"

namespace vantoro {

/// On the heart over an avatar: each time the heart is shown, its little hearts take the values of the effect tuning
/// panel, so a change reaches the next heart and not one that is playing. `effect` is the heart's particle system, its
/// own object's when the template names none. Main thread.
class HeartEffect final : public Behaviour {
public:
    Ref<ParticleSystem> effect;

private:
    void Configure(const Fields& fields) override;
    void OnEnable() override;
};

}  // namespace vantoro
