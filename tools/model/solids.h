#pragma once

#include <array>
#include <vector>

#include "model/source.h"

/// The plain forms that shapes are made of, centred on the origin with their axis along y.
namespace vantoro::model {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    /// sRGB with alpha.
    Vec4 color{1};
};

/// The normals tell its front; the order of its corners does not matter.
using Triangle = std::array<Vertex, 3>;
using Triangles = std::vector<Triangle>;

void Transform(Triangles& triangles, const glm::mat4& matrix);
/// Gives each triangle its own flat normal.
void Facet(Triangles& triangles);

/// `round` is the radius of the edges, and `segments` the number of sides of a full circle.
Triangles Box(Vec3 size, float round, int segments);
/// A gable roof with its ridge along z.
Triangles Prism(Vec3 size);
Triangles Ellipsoid(Vec3 radii, int segments);
Triangles Frustum(float bottomRadius, float topRadius, float height, int segments);
/// A cylinder with rounded rims; a capsule when `round` is its radius.
Triangles Drum(float radius, float height, float round, int segments);
Triangles Torus(float radius, float tubeRadius, int segments);
/// Flat, facing up.
Triangles Disc(float radius, int segments);
/// A disc that fades out towards its rim.
Triangles Blob(float radius, int segments);

}  // namespace vantoro::model
