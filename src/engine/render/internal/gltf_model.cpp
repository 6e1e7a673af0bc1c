/*
 * Builds a `Model` from the bytes of a glTF file. Meshes are read first, because nodes pick them
 * up by number; then come the nodes with their poses, extras and components, and after them the
 * animations, which are given those nodes. A scene with several roots gets one more node above
 * them. CheckHierarchy runs at the end, over that node too, so that code which walks down the
 * children can recurse without a limit of its own.
 */
#include "engine/render/internal/gltf_model.h"

#include <filesystem>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/internal/gltf_file.h"

namespace vantoro {
namespace {

using gltf::At;
using gltf::Require;
using nlohmann::json;

constexpr int DEEPEST_NODE = 64;

// Text that does not parse comes back as a discarded value instead of throwing, so bad extras
// count as none and the defaults apply.
json ExtrasOf(const tinygltf::Node& node) {
    auto extras = json::parse(node.extras_json_string, nullptr, false);
    return extras.is_object() ? extras : json::object();
}

template <int N>
glm::vec<N, float> VectorOr(const std::vector<double>& numbers, glm::vec<N, float> vector) {
    Require(numbers.empty() || numbers.size() == N, "a node's pose has the wrong length");
    for (int i = 0; i < std::ssize(numbers); ++i) vector[i] = static_cast<float>(numbers[i]);
    return vector;
}

/// `[{"mesh": 7, "beyond": 20}, {"beyond": 30}]`, the nearest first.
MeshLevels ReadLevels(const json& source, const std::vector<MeshPtr>& meshes) {
    Require(source.is_array(), "a node's levels are no list");
    auto levels = std::make_shared<std::vector<MeshLevel>>();
    for (const auto& level : source) {
        Require(level.is_object() && level.value("beyond", json()).is_number(), "a level of detail has no distance");
        const auto beyond = level["beyond"].get<float>();
        // The first distance must be above 0 and later ones above the one before, as ChooseLevel
        // walks the list in order.
        Require(beyond > (levels->empty() ? 0 : levels->back().beyond), "levels of detail are out of order");
        const int mesh = level.value("mesh", -1);
        levels->push_back({mesh == -1 ? nullptr : At(meshes, mesh, "mesh"), beyond});
    }
    return levels;
}

void ReadPose(const tinygltf::Node& source, Model::Node& node) {
    Vec3 position = VectorOr(source.translation, Vec3(0));
    glm::vec4 rotation = VectorOr(source.rotation, glm::vec4(0, 0, 0, 1));
    node.scale = VectorOr(source.scale, Vec3(1));
    if (!source.matrix.empty()) {
        Require(source.matrix.size() == 16, "a node's matrix has the wrong length");
        const Mat4 matrix(glm::make_mat4(source.matrix.data()));
        glm::mat3 axes(matrix);
        node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
        // A mirrored matrix has no pure rotation in it until one axis is flipped. For a mirror in
        // z, the x scale becomes -1 and the rest is a half turn about y, which together give the
        // same matrix.
        if (glm::determinant(axes) < 0) node.scale.x *= -1;
        for (int i = 0; i < 3; ++i) axes[i] /= node.scale[i];
        const Quat turn = glm::quat_cast(axes);
        rotation = {turn.x, turn.y, turn.z, turn.w};
        position = matrix[3];
    }
    node.position = gltf::ToGameVector(position);
    rotation = gltf::ToGameRotation(rotation);
    // The vector keeps w last, but the quaternion's constructor takes it first.
    node.rotation = {rotation.w, rotation.x, rotation.y, rotation.z};
}

Model::Node ReadNode(const tinygltf::Node& source, const std::vector<MeshPtr>& meshes) {
    const json extras = ExtrasOf(source);
    // Read as a double so that a huge number fails the range check instead of going wrong in a
    // conversion; 2.7 becomes layer 2. The limit of 31 fits a 32-bit layer mask.
    const double layer = extras.value("layer", 0.0);
    Require(layer >= 0 && layer <= 31, "no such layer");
    Model::Node node{.name = source.name,
                     .tag = extras.value("tag", ""),
                     .layer = static_cast<int>(layer),
                     .active = extras.value("active", true),
                     .children = source.children};
    ReadPose(source, node);
    if (source.mesh != -1) node.mesh = At(meshes, source.mesh, "mesh");
    if (node.mesh && extras.contains("levels")) node.levels = ReadLevels(extras["levels"], meshes);
    for (const auto* list : {"colliders", "behaviours"}) {
        for (const auto& fields : extras.value(list, json::array())) {
            node.components.push_back({fields.at("type").get<std::string>(), fields});
        }
    }
    return node;
}

/// Every node must have one way up, and a short one, which also rules out cycles.
void CheckHierarchy(const Model& model) {
    std::vector<int> parents(model.nodes.size(), -1);
    for (int index = 0; index < std::ssize(parents); ++index) {
        for (const int child : model.nodes[index].children) {
            Require(std::exchange(At(parents, child, "node"), index) == -1, "a node has two parents");
        }
    }
    for (int ancestor : parents) {
        for (int depth = 0; ancestor != -1; ancestor = parents[ancestor]) {
            // Counts ancestors, so a node may have 63 and a chain may be 64 nodes long. In a cycle
            // the walk never meets -1, and this ends it.
            Require(++depth < DEEPEST_NODE, "its nodes nest too deeply or in a cycle");
        }
    }
}

}  // namespace

Model ReadModel(const std::string& path, Bytes bytes) {
    GltfFile file(std::move(bytes));
    std::vector<MeshPtr> meshes;
    for (int i = 0; i < std::ssize(file->meshes); ++i) meshes.push_back(ReadMesh(file, i));
    Model model{.file = path};
    for (const auto& node : file->nodes) model.nodes.push_back(ReadNode(node, meshes));

    const auto& roots = At(file->scenes, std::max(file->defaultScene, 0), "scene").nodes;
    Require(!roots.empty(), "its scene is empty");
    const json rules = ExtrasOf(At(file->nodes, roots.front(), "node")).value("animator", json::object());
    if (!file->animations.empty()) {
        model.animations = std::make_shared<AnimationSet>(ReadAnimations(file, model.nodes, rules));
    }
    model.root = roots.front();
    if (roots.size() > 1) {
        // Added after the file's own nodes, so their numbers stay valid: five nodes with roots 0
        // and 3 gain node 5 above both.
        model.root = static_cast<int>(model.nodes.size());
        model.nodes.push_back({.name = std::filesystem::path(path).stem(), .children = roots});
    }
    CheckHierarchy(model);
    return model;
}

}  // namespace vantoro
