/*
 * Turns one mesh of a glTF file into a `Mesh` in game space, with one surface for each of its
 * primitives. ReadSurface checks a primitive's data, fills in normals and colours it lacks, and
 * folds the material's base colour into the vertex colours. ReadMesh then puts a ball round the
 * vertices of its surfaces, which later decides whether the mesh is in sight.
 */
#include <limits>
#include <numeric>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/internal/gltf_file.h"
#include "engine/render/internal/gltf_model.h"

namespace vantoro {
namespace {

using gltf::At;
using gltf::Require;

/// Empty when the primitive has no such attribute.
std::vector<glm::vec4> ReadAttribute(GltfFile& file, const tinygltf::Primitive& primitive, const char* name) {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? std::vector<glm::vec4>() : file.Vectors(found->second);
}

std::vector<std::uint32_t> ReadTriangles(GltfFile& file, const tinygltf::Primitive& primitive, std::size_t vertices) {
    std::vector<std::uint32_t> indices(vertices);
    // Without an index list the vertices are corners in their own order, so six of them make the
    // triangles 0 1 2 and 3 4 5.
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices != -1) indices = file.Indices(primitive.indices);
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && indices.size() % 3 == 0, "a mesh is not made of triangles");
    Require(std::ranges::max(indices) < vertices, "a triangle has a corner that does not exist");
    return indices;
}

std::vector<glm::vec4> NormalsOf(const std::vector<glm::vec4>& positions, const std::vector<std::uint32_t>& indices) {
    std::vector<glm::vec4> normals(positions.size(), glm::vec4(0));
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        const glm::vec4 normal(Normalized(glm::cross(Normalized(b - a), Normalized(c - a))), 0);
        // The normals of the triangles that share a vertex add up with equal weight, whatever the
        // triangles' size; ReadSurface normalizes the sum.
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += normal;
    }
    return normals;
}

Mesh::Surface ReadSurface(GltfFile& file, const tinygltf::Primitive& primitive) {
    static const tinygltf::Material PLAIN;
    const auto& material = primitive.material == -1 ? PLAIN : At(file->materials, primitive.material, "material");
    const auto& factor = material.pbrMetallicRoughness.baseColorFactor;
    Require(factor.size() == 4, "a base colour has the wrong length");

    const auto positions = ReadAttribute(file, primitive, "POSITION");
    Require(!positions.empty(), "a mesh has no positions");
    Mesh::Surface surface{.indices = ReadTriangles(file, primitive, positions.size()),
                          .lit = !material.extensions.contains("KHR_materials_unlit"),
                          .blended = material.alphaMode == "BLEND",
                          .doubleSided = material.doubleSided};
    auto normals = ReadAttribute(file, primitive, "NORMAL");
    // NormalsOf looks up positions without a check, which relies on ReadTriangles having refused
    // corners out of range.
    if (normals.empty()) normals = NormalsOf(positions, surface.indices);
    auto colors = ReadAttribute(file, primitive, "COLOR_0");
    if (colors.empty()) colors.assign(positions.size(), glm::vec4(1));
    Require(normals.size() == positions.size() && colors.size() == positions.size(), "attributes differ in length");

    const glm::vec4 baseColor(glm::make_vec4(factor.data()));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // glTF's factors and vertex colours are linear and multiply as such, before the result
        // becomes sRGB: 0.5 comes out as about 0.74. The conversion leaves alpha as it was.
        const glm::vec4 color = glm::convertLinearToSRGB(colors[i] * baseColor);
        surface.vertices.push_back(
            {gltf::ToGameVector(positions[i]),
             gltf::ToGameVector(Normalized(normals[i])),
             {color.r, color.g, color.b, surface.blended ? std::clamp(color.a, 0.0f, 1.0f) : 1}});
    }
    return surface;
}

}  // namespace

MeshPtr ReadMesh(GltfFile& file, int index) {
    auto mesh = std::make_shared<Mesh>();
    // Turned inside out, so that the first vertex sets both corners.
    Vec3 low(std::numeric_limits<float>::max()), high = -low;
    for (const auto& primitive : file->meshes[index].primitives) {
        for (const auto& vertex : mesh->surfaces.emplace_back(ReadSurface(file, primitive)).vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    Require(!mesh->surfaces.empty(), "an empty mesh");
    mesh->centre = (low + high) / 2.0f;
    // Half the diagonal of the box: corners at -1 and 1 on each axis give 1.73, enough to reach
    // the box's own corners.
    mesh->radius = glm::distance(low, high) / 2;
    return mesh;
}

}  // namespace vantoro
