#pragma once

#include <map>

#include "model/solids.h"

namespace vantoro::model {

struct Material {
    bool blended = false;
    bool unlit = false;
    auto operator<=>(const Material&) const = default;
};

using Mesh = std::map<Material, Triangles>;

/// Merges the "shapes" of a node into its mesh.
void AddShapes(const Json& node, const Context& context, Mesh& mesh);

}  // namespace vantoro::model
