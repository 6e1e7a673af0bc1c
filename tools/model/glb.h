#pragma once

#include "model/clips.h"

namespace vantoro::model {

/// The same nodes made at a lower detail, shown from `beyond` units ahead of the camera on.
struct Level {
    const Tree* tree;
    float beyond;
};

/// Binary glTF. Nodes with equal meshes share one. Each node with a mesh lists its levels, the nearest first, in its
/// extras: `"levels": [{"mesh": 7, "beyond": 20}, {"beyond": 30}]`, where a level without a mesh shows nothing.
std::string WriteGlb(const Tree& tree, const std::vector<Clip>& clips, const std::vector<Level>& levels = {});

}  // namespace vantoro::model
