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

/// The facets of an opaque convex solid of a node's mesh: any form but a torus, a disc or a blob.
using Solids = std::vector<Triangles>;

/// Merges the "shapes" of a node into its mesh, and its opaque convex solids into `solids`.
void AddShapes(const Json& node, const Context& context, Mesh& mesh, Solids& solids);
/// The mesh without the triangles that lie wholly inside one of the solids, which no camera can see.
Mesh WithoutHidden(const Mesh& mesh, const Solids& solids);

}  // namespace vantoro::model
