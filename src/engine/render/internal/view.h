#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/internal/batch.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace vantoro {

/// A Qt Quick 3D view that fills an item, and the batches that are drawn in it. The `Renderer` owns it.
class View {
public:
    enum class Background { Camera, Transparent };

    View(QQuickItem& host, Background background);

    /// Null once the item is gone.
    QQuickItem* Host() const { return _host; }
    /// Brings the view up to date, or hides it when there is no live camera.
    void Show(const Camera* camera, const std::vector<Ref<MeshRenderer>>& renderers,
              const std::vector<Ref<ParticleSystem>>& particleSystems);

private:
    void FillHost();
    void LookThrough(const Camera& camera);
    void Collect(const Camera& camera, const std::vector<Ref<MeshRenderer>>& renderers);
    void Collect(const Camera& camera, const std::vector<Ref<ParticleSystem>>& particleSystems);
    Batch& BatchFor(const MeshPtr& mesh, const Batch::Kind& kind);

    QPointer<QQuickItem> _host;
    QQmlComponent _batchComponent;
    std::unique_ptr<QQuickItem> _item;
    std::map<Batch::Kind, Batch> _batches;
};

}  // namespace vantoro
