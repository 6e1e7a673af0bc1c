/*
 * Picks the level of detail for a distance, and puts renderers on the list that `Renderer` draws
 * from.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/internal/renderer.h"

namespace vantoro {

int MeshRenderer::ChooseLevel(const std::vector<MeshLevel>& levels, float depth, int shown) {
    const int count = static_cast<int>(levels.size());
    // The clamp copes with a `shown` left from a longer list. With one level at 20, depth 20
    // switches to it and a depth below 19 switches back.
    int level = std::clamp(shown, 0, count);
    while (level < count && depth >= levels[level].beyond) ++level;
    while (level > 0 && depth < levels[level - 1].beyond * (1 - LEVEL_STAYS)) --level;
    return level;
}

void MeshRenderer::SetOpacityOfTree(SceneObject& root, float opacity) {
    for (auto* renderer : root.GetComponents<MeshRenderer>()) renderer->opacity = opacity;
    for (auto* child : root.Children()) SetOpacityOfTree(*child, opacity);
}

void MeshRenderer::Awake() {
    Engine::Use<Renderer>().Add(*this);
}

}  // namespace vantoro
