#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"
#include "framework/core/ecs/entity.h"

namespace vantoro {

/// Footprints behind an avatar that walks where the ground takes them, left and right in turn. The motion detection
/// adds it as the avatar enters such ground and removes it a while after it leaves.
struct FootPrintCom final : IComponent {
    static constexpr char FOOT_PRINT_EFFECT_PATH[] = "world/effects/footprint.glb";
    /// Between two footprints.
    static constexpr float PrintDelta = 0.5f;
    /// From the middle of the avatar's path to a footprint's.
    static constexpr float PrintGap = 0.1f;

    /// Starts printing from where `parent` stands, making the emitter the first time.
    void StartPrint(SceneObject& parent);
    /// Destroys the emitter; the side of the next footprint stays.
    void Reset() override;

    Ref<ParticleSystem> FootPrintEffect;
    bool IsEmitPoint = true;
    Vec3 LastEmitPoint{0};
    /// 1 right, -1 left.
    int PrintDir = 1;
    /// The removal that is due, which the motion detection owns.
    std::optional<RoutineHandle> ExitCoroutine;
};

}  // namespace vantoro
