#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

class QQuickItem;

namespace vantoro {

class View;

/// Knows the cameras and mesh renderers and, when there is a display, draws them at the end of each frame.
class Renderer final : public Service {
public:
    Renderer();
    ~Renderer() override;

    void Add(Camera& camera) { _cameras.emplace_back(&camera); }
    void Add(MeshRenderer& renderer) { _meshRenderers.emplace_back(&renderer); }
    void Add(ParticleSystem& particles) { _particleSystems.emplace_back(&particles); }
    Camera* MainCamera() const;

    /// Fills the item with what the camera sees, over a transparent background and behind the item's children, for
    /// as long as both live. It takes the place of the item's earlier camera.
    ///
    ///     Engine::Use<Renderer>().Attach(modelCamera, *item);
    void Attach(Camera& camera, QQuickItem& item);

    void Draw() override;

private:
    struct Preview {
        Ref<Camera> camera;
        std::unique_ptr<View> view;
    };

    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<MeshRenderer>> _meshRenderers;
    std::vector<Ref<ParticleSystem>> _particleSystems;
    /// Null without a display.
    std::unique_ptr<View> _mainView;
    std::vector<Preview> _previews;
};

}  // namespace vantoro
