/*
 * Makes the plain forms as skins stretched between rings of vertices. Most forms describe an
 * outline from bottom to top or from the axis outwards, which Lathe turns about the y axis into
 * rows and Stitch joins into triangles; Box lays out its own rows, while Prism and Ellipsoid
 * reshape a simpler form with Transform. Normals are set along with the positions and say which
 * way is out, so Facet and Transform have to keep them meaningful.
 */
#include "model/solids.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace vantoro::model {
namespace {

using Vec2 = glm::vec2;
using Row = std::vector<Vertex>;

const Vec2 UP{0, 1};

/// A point of an outline that is turned about the y axis: x is its distance from the axis.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
    float alpha = 1;
};

/// The point on the unit circle after `step` of `steps` steps, exact on the axes so that seams close.
Vec2 OnCircle(int step, int steps) {
    // The step may be negative, as in RoundedSide. Rounding turns the tiny cosine left over at a
    // quarter turn into 0.
    const double angle = 2 * glm::pi<double>() * step / steps;
    return glm::round(glm::dvec2(std::cos(angle), std::sin(angle)) * 1e6) / 1e6;
}

int StepsPerQuarter(int segments) {
    // 12 segments give 3 steps and 7 give 1. It must not reach 0, since callers divide a circle
    // into four times this number.
    return std::max(1, segments / 4);
}

// Its length is twice the triangle's area, and its direction depends on the order of the corners.
Vec3 AreaVector(const Triangle& triangle) {
    return glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
}

/// Joins closed rows of equal length into a skin.
Triangles Stitch(const std::vector<Row>& rows) {
    Triangles triangles;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const Row &below = rows[row - 1], &above = rows[row];
        for (std::size_t i = 0; i < below.size(); ++i) {
            // The last vertex of a row joins its first, so rows closed by position need no
            // repeated vertex.
            const std::size_t next = (i + 1) % below.size();
            triangles.push_back({below[i], below[next], above[next]});
            triangles.push_back({below[i], above[next], above[i]});
        }
    }
    // Rows shrunk to a point, and rows repeated to give an edge two normals, leave triangles
    // without area, which Facet could not normalize. A cylinder of 12 sides has 5 bands of 24
    // triangles, of which 12 + 24 + 12 = 48 remain.
    std::erase_if(triangles, [](const Triangle& triangle) { return glm::length(AreaVector(triangle)) < 1e-9f; });
    return triangles;
}

// Direction (1, 0) points along z and (0, 1) along x: the outline point (2, 5) goes to (0, 5, 2)
// and then to (2, 5, 0).
Vec3 Swing(Vec2 point, Vec2 direction) {
    return {point.x * direction.y, point.y, point.x * direction.x};
}

Triangles Lathe(const std::vector<OutlinePoint>& outline, int segments) {
    std::vector<Row> rows;
    for (const auto& [position, normal, alpha] : outline) {
        auto& row = rows.emplace_back();
        for (int i = 0; i < segments; ++i) {
            const Vec2 direction = OnCircle(i, segments);
            row.push_back({Swing(position, direction), Swing(normal, direction), {1, 1, 1, alpha}});
        }
    }
    return Stitch(rows);
}

/// From the bottom up, the right side of a rounded rectangle whose corners are centred on (x, -y) and (x, y).
std::vector<OutlinePoint> RoundedSide(Vec2 corner, float round, int steps) {
    std::vector<OutlinePoint> outline;
    for (const int half : {-1, 1}) {
        for (int i = 0; i <= steps; ++i) {
            // With 3 steps, the lower arc runs from -90° to 0° and the upper from 0° to 90°, in 8
            // points. The straight side is the gap between the two arcs.
            const Vec2 normal = OnCircle(half < 0 ? i - steps : i, 4 * steps);
            outline.push_back({corner * Vec2(1, half) + normal * round, normal});
        }
    }
    return outline;
}

}  // namespace

void Transform(Triangles& triangles, const glm::mat4& matrix) {
    if (glm::determinant(matrix) == 0) throw std::runtime_error("a size or scale is zero");
    // The inverse transpose keeps normals at right angles to the surface under uneven scales; it
    // needs the determinant to be other than zero.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (auto& triangle : triangles) {
        for (auto& vertex : triangle) {
            vertex.position = matrix * Vec4(vertex.position, 1);
            vertex.normal = glm::normalize(forNormals * vertex.normal);
        }
    }
}

void Facet(Triangles& triangles) {
    for (auto& triangle : triangles) {
        const Vec3 flat = glm::normalize(AreaVector(triangle));
        // The old normals choose the side, as the order of the corners may be either way round.
        const bool outward = glm::dot(flat, triangle[0].normal + triangle[1].normal + triangle[2].normal) > 0;
        for (auto& vertex : triangle) vertex.normal = outward ? flat : -flat;
    }
}

Triangles Box(Vec3 size, float round, int segments) {
    // Edges cannot be rounder than half the shortest side: a size of (1, 0.4, 2) with round 0.3
    // gets 0.2, which leaves `corner` at (0.3, 0, 0.8).
    round = std::min({round, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 corner = size / 2.0f - round;
    const int steps = StepsPerQuarter(segments);
    // The order follows Swing, which goes from +z to +x and on to -z; another order would twist
    // the skin.
    const Vec3 quadrants[] = {{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}};

    std::vector<Row> rows;
    for (const auto& point : RoundedSide({0, corner.y}, round, steps)) {
        auto& row = rows.emplace_back();
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            for (int i = 0; i <= steps; ++i) {
                const Vec2 direction = OnCircle(quadrant * steps + i, 4 * steps);
                row.push_back(
                    {corner * quadrants[quadrant] + Swing(point.position, direction), Swing(point.normal, direction)});
            }
        }
    }
    // The bottom and the top are fans from one of their corners.
    rows.insert(rows.begin(), Row(rows.front().size(), rows.front().front()));
    rows.push_back(Row(rows.back().size(), rows.back().front()));
    auto triangles = Stitch(rows);
    // Without rounding, the vertices of a corner share one point but keep normals that fan out,
    // which would shade it as if it were round.
    if (round == 0) Facet(triangles);
    return triangles;
}

Triangles Prism(Vec3 size) {
    // A three-sided cylinder of radius 1 is √3 wide and reaches from -0.5 to 1; it is laid down with that edge up.
    auto triangles = Frustum(1, 1, 1, 3);
    Facet(triangles);
    Transform(triangles, Pose{{0, -0.25f, 0}, ToRotation({-90, 0, 0})}.Matrix());
    // A second step, because a pose scales before it turns, while `size` is meant along the axes
    // of the prism as it lies.
    Transform(triangles, Pose{.scale = size / Vec3(std::sqrt(3.0f), 1.5f, 1)}.Matrix());
    return triangles;
}

Triangles Ellipsoid(Vec3 radii, int segments) {
    // With radius 1, height 2 and round 1, both arcs share the origin as their centre, which makes
    // a unit sphere.
    auto triangles = Drum(1, 2, 1, segments);
    Transform(triangles, Pose{.scale = radii}.Matrix());
    return triangles;
}

Triangles Frustum(float bottomRadius, float topRadius, float height, int segments) {
    const Vec2 bottom{bottomRadius, -height / 2}, top{topRadius, height / 2};
    // At right angles to the slope: a cone of radius 1 and height 1 gets (1, 1) / √2. Both rims
    // are listed twice below, once for the cap and once for the side, to keep the edge sharp.
    const Vec2 side = glm::normalize(Vec2(height, bottomRadius - topRadius));
    return Lathe({{bottom * UP, -UP}, {bottom, -UP}, {bottom, side}, {top, side}, {top, UP}, {top * UP, UP}}, segments);
}

Triangles Drum(float radius, float height, float round, int segments) {
    // A capsule lower than twice its radius therefore gets flat ends instead of half spheres.
    round = std::min({round, radius, height / 2});
    auto outline = RoundedSide(Vec2(radius, height / 2) - round, round, StepsPerQuarter(segments));
    outline.insert(outline.begin(), {outline.front().position * UP, -UP});
    outline.push_back({outline.back().position * UP, UP});
    return Lathe(outline, segments);
}

Triangles Torus(float radius, float tubeRadius, int segments) {
    const int sides = std::max(4, segments / 2);
    std::vector<OutlinePoint> outline;
    // The first point is repeated at the end, since Stitch closes rows around the axis but does
    // not join the last row to the first.
    for (int i = 0; i <= sides; ++i) {
        const Vec2 normal = OnCircle(i, sides);
        outline.push_back({Vec2(radius, 0) + normal * tubeRadius, normal});
    }
    return Lathe(outline, segments);
}

Triangles Disc(float radius, int segments) {
    return Lathe({{{0, 0}, UP}, {{radius, 0}, UP}}, segments);
}

Triangles Blob(float radius, int segments) {
    return Lathe(
        {{{0, 0}, UP, 1}, {{radius * 0.45f, 0}, UP, 0.8f}, {{radius * 0.8f, 0}, UP, 0.2f}, {{radius, 0}, UP, 0}},
        segments);
}

}  // namespace vantoro::model
