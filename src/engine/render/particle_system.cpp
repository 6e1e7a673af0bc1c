/*
 * Keeps a list of particles that Update moves, ages and removes, and adds new ones at a steady
 * rate. Drawing reads the list and asks WorldMatrixOf and AlphaOf for a particle's size and fade,
 * both worked out from its age.
 */
#include "engine/render/particle_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/internal/renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace vantoro {

void ParticleSystem::Configure(const Fields& fields) {
    if (const auto* shown = fields["particle"].Get<MeshRenderer>()) mesh = shown->mesh;
    // `lifetime` sets both ends of the range, and either end can still be given alone: 2 with a
    // `maxLifetime` of 3 gives 2 to 3.
    const float lifetime = fields["lifetime"].Or(minLifetime);
    minLifetime = fields["minLifetime"].Or(lifetime);
    maxLifetime = fields["maxLifetime"].Or(lifetime);
    rate = fields["rate"].Or(rate);
    velocity = fields["velocity"].Or(velocity);
    spread = fields["spread"].Or(spread);
    const float startSize = fields["startSize"].Or(minSize);
    minSize = fields["minSize"].Or(startSize);
    maxSize = fields["maxSize"].Or(startSize);
    // A ratio, so particles of different sizes grow alike; from 2 to 1 gives 0.5.
    if (startSize > 0) growth = fields["endSize"].Or(startSize) / startSize;
    fade = fields["fade"].Or(fade);
}

void ParticleSystem::Awake() {
    Engine::Use<Renderer>().Add(*this);
}

void ParticleSystem::Emit(Vec3 position, float yaw) {
    _particles.push_back({.position = position,
                          .yaw = yaw,
                          .lifetime = random::Range(minLifetime, std::max(minLifetime, maxLifetime)),
                          .size = random::Range(minSize, std::max(minSize, maxSize))});
}

void ParticleSystem::Update() {
    const float delta = Time::Delta();
    for (auto& particle : _particles) {
        particle.age += delta;
        particle.position += velocity * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Comes after the moving, so particles already out live on when emission stops.
    if (rate <= 0 || !Object().IsActiveInHierarchy()) return;
    // `_due` carries the fraction over: at rate 10 and a delta of 0.25 it reaches 2.5, emits two
    // and keeps 0.5.
    for (_due += rate * delta; _due >= 1; _due -= 1) {
        const Vec3 offset(random::Range(-spread, spread), 0, random::Range(-spread, spread));
        Emit(Object().Position() + offset, Object().EulerAngles().y);
    }
}

namespace {

/// How far a particle is through its life, from 0 to 1.
float Progress(const ParticleSystem::Particle& particle) {
    return particle.lifetime > 0 ? std::min(particle.age / particle.lifetime, 1.0f) : 1.0f;
}

}  // namespace

Mat4 ParticleSystem::WorldMatrixOf(const Particle& particle) const {
    // With size 2 and growth 0.5, a particle halfway through its life measures 1.5.
    const float grown = particle.size * (1 + (growth - 1) * Progress(particle));
    return glm::translate(Mat4(1), particle.position) * glm::mat4_cast(FromEuler({0, particle.yaw, 0})) *
           glm::scale(Mat4(1), Vec3(grown));
}

float ParticleSystem::AlphaOf(const Particle& particle) const {
    return fade ? 1 - Progress(particle) : 1;
}

}  // namespace vantoro
