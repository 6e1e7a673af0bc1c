#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace vantoro {

/// Small copies of one mesh that appear, drift, grow or shrink and fade, in world space and on the engine's clock, so
/// they go on where they were left while their object moves. They are drawn with the meshes of their object's layer.
/// Fields: `particle`, a node whose mesh the particles show (made inactive in the source); `lifetime` in seconds, or
/// `minLifetime` and `maxLifetime` between which each particle's is drawn; `rate`, particles a second while active (0
/// emits only when asked); `velocity` in units a second; `spread`, the radius around the object in which they start;
/// `startSize`, or `minSize` and `maxSize`, the mesh's scale at birth, and `endSize`, its scale at the end for a
/// particle born at `startSize` (others grow or shrink in the same ratio); `fade`.
///
///     footprints.Emit(avatar.Position() + 0.1f * avatar.Right(), avatar.EulerAngles().y);
class ParticleSystem final : public Behaviour {
public:
    struct Particle {
        Vec3 position{0};
        /// Degrees about y.
        float yaw = 0;
        /// Seconds.
        float age = 0;
        float lifetime = 1;
        /// The mesh's scale at birth.
        float size = 1;
    };

    /// One particle at a world point, turned about y.
    void Emit(Vec3 position, float yaw);
    const std::vector<Particle>& Particles() const { return _particles; }
    /// Where a particle is drawn, and with what alpha.
    Mat4 WorldMatrixOf(const Particle& particle) const;
    float AlphaOf(const Particle& particle) const;

    MeshPtr mesh;
    float minLifetime = 1;
    float maxLifetime = 1;
    float rate = 0;
    Vec3 velocity{0};
    float spread = 0;
    float minSize = 1;
    float maxSize = 1;
    /// The scale at the end over that at birth.
    float growth = 1;
    bool fade = true;

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void Update() override;

    std::vector<Particle> _particles;
    /// Towards the next continuous emission, in particles.
    float _due = 0;
};

}  // namespace vantoro
