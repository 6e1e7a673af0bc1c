#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "engine/core/math.h"
#include "engine/io/asset.h"

namespace vantoro {

/// A parsed glTF file with checked access to its numbers. Whatever is wrong with it throws; no other file is read.
class GltfFile {
public:
    explicit GltfFile(Bytes bytes);

    const tinygltf::Model* operator->() const { return &_gltf; }

    /// An accessor's elements; the components that they lack are taken from (0, 0, 0, 1).
    std::vector<glm::vec4> Vectors(int accessor);
    std::vector<std::uint32_t> Indices(int accessor);

private:
    std::vector<glm::dvec4> Elements(int accessor);

    tinygltf::Model _gltf;
    std::size_t _elementsRead = 0;
};

namespace gltf {

inline void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

/// An element by a number from the file.
template <class List>
auto& At(List& list, int index, const char* what) {
    if (index < 0 || index >= std::ssize(list)) throw std::runtime_error(fmt::format("no {} {}", what, index));
    return list[index];
}

/// glTF's space is ours with x turned round: in both, a model faces +z.
inline Vec3 ToGameVector(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

/// Of length one, as (x, y, z, w).
inline glm::vec4 ToGameRotation(glm::vec4 rotation) {
    Require(std::isnormal(glm::dot(rotation, rotation)), "a rotation without a direction");
    return glm::normalize(rotation * glm::vec4(1, -1, -1, 1));
}

}  // namespace gltf
}  // namespace vantoro
