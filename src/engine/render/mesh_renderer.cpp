#include "engine/render/mesh_renderer.h"

#include "engine/render/internal/renderer.h"

namespace vantoro {

void MeshRenderer::SetOpacityOfTree(SceneObject& root, float opacity) {
    for (auto* renderer : root.GetComponents<MeshRenderer>()) renderer->opacity = opacity;
    for (auto* child : root.Children()) SetOpacityOfTree(*child, opacity);
}

void MeshRenderer::Awake() {
    Engine::Use<Renderer>().Add(*this);
}

}  // namespace vantoro
