#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace vantoro {

/// Shows a mesh at its object while it is active and enabled. Objects that share a mesh are drawn together, whatever
/// their tints. Main thread.
///
///     lamp.GetComponent<MeshRenderer>()->tint = {1, 0.9f, 0.6f};
///     MeshRenderer::SetOpacityOfTree(avatar, 0.5f);
class MeshRenderer final : public Component {
public:
    explicit MeshRenderer(MeshPtr shown) : mesh(std::move(shown)) {}

    /// For every renderer on or below `root`, active or not.
    static void SetOpacityOfTree(SceneObject& root, float opacity);

    /// May be null.
    MeshPtr mesh;
    /// Multiplies the mesh's colours.
    Color tint;
    /// Multiplies the tint's alpha.
    float opacity = 1;

private:
    void Awake() override;
};

}  // namespace vantoro
