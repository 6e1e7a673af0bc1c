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

    /// Of 0, the mesh itself, and the `levels` after it, the one to show at `depth` ahead of the camera when `shown`
    /// was shown last. A level begins at its distance, but once shown it stays until the mesh comes a little nearer
    /// than that again, so that a mesh that lingers at a boundary does not flicker between two levels.
    static int ChooseLevel(const std::vector<MeshLevel>& levels, float depth, int shown);
    /// By how much of a level's distance it stays nearer in.
    static constexpr float LEVEL_STAYS = 0.05f;

    /// For every renderer on or below `root`, active or not.
    static void SetOpacityOfTree(SceneObject& root, float opacity);

    /// May be null. The mesh seen up close.
    MeshPtr mesh;
    /// Coarser meshes for farther away, may be null.
    MeshLevels levels;
    /// What the view that draws it showed last, as `ChooseLevel` counts.
    int levelShown = 0;
    /// Multiplies the mesh's colours.
    Color tint;
    /// Multiplies the tint's alpha.
    float opacity = 1;

private:
    void Awake() override;
};

}  // namespace vantoro
