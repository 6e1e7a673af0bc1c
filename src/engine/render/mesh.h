#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace vantoro {

/// Coloured triangles in an object's own space. A mesh never changes and is shared by the objects that show it.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
    };

    /// The triangles of one material.
    struct Surface {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        bool lit = true;
        /// Whether the colours' alpha counts.
        bool blended = false;
        bool doubleSided = false;
    };

    std::vector<Surface> surfaces;
    /// A ball that holds every vertex.
    Vec3 centre{0};
    float radius = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// A coarser mesh of the same thing, shown from `beyond` units ahead of the camera on. Null shows nothing there.
struct MeshLevel {
    MeshPtr mesh;
    float beyond = 0;
};

/// The nearest first, each farther than the one before; shared by the renderers of a model.
using MeshLevels = std::shared_ptr<const std::vector<MeshLevel>>;

}  // namespace vantoro
